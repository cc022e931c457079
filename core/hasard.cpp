#include "hasard.h"

#include <QDateTime>
#include <random>

namespace core {
namespace {
std::mt19937 &generateur()
{
    static std::mt19937 g(12345u);
    return g;
}
std::function<double()> &source()
{
    static std::function<double()> s;
    return s;
}
} // namespace

double rnd()
{
    if (source())
        return source()();
    return std::uniform_real_distribution<double>(0.0, 1.0)(generateur());
}

void randomize() { generateur().seed(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch())); }
void randomize(unsigned graine) { generateur().seed(graine); }
void remplacer_hasard(std::function<double()> s) { source() = std::move(s); }

} // namespace core
