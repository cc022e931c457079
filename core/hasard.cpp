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

// The clock is mixed into the generator's own state, never put in its place:
// two seedings within one clock tick must not restart the same sequence
// (two questions shown or printed in the same second would deal their
// answers alike).
void randomize()
{
    static unsigned compteur = 0;
    const quint64 ms = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch());
    std::seed_seq graines{static_cast<unsigned>(generateur()()), static_cast<unsigned>(generateur()()),
                          static_cast<unsigned>(ms), static_cast<unsigned>(ms >> 32), ++compteur};
    generateur().seed(graines);
}
void randomize(unsigned graine) { generateur().seed(graine); }
void remplacer_hasard(std::function<double()> s) { source() = std::move(s); }

} // namespace core
