// Starts a program on the X display and tells, in milliseconds from the
// start, when its first window is painted and, with --repondre, when the next
// window is painted after a Space typed into the first one (the about box
// answered at once); then the program's resident memory. The program (its
// whole process group) is ended afterwards.
//
//   guetteur [--repondre] [--pause-ms N] [--delai-s N] -- programme arguments...
//
// Output, one line: premiere_ms=... [principale_ms=...] rss_ko=... pss_ko=...
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double maintenant_ms()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// A field of /proc/<pid>/status or smaps_rollup, in kB; -1 when absent.
long champ_ko(const std::string &fichier, const std::string &nom)
{
    std::ifstream f(fichier);
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.compare(0, nom.size(), nom) == 0)
            return std::atol(ligne.c_str() + nom.size());
    return -1;
}

int erreur_ignoree(Display *, XErrorEvent *) { return 0; }

} // namespace

int main(int argc, char *argv[])
{
    bool repondre = false;
    int pause_ms = 300;
    int delai_s = 30;
    int i = 1;
    for (; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--repondre"))
            repondre = true;
        else if (!std::strcmp(argv[i], "--pause-ms") && i + 1 < argc)
            pause_ms = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--delai-s") && i + 1 < argc)
            delai_s = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--")) {
            ++i;
            break;
        } else
            break;
    }
    if (i >= argc) {
        std::fprintf(stderr, "usage: guetteur [--repondre] [--pause-ms N] [--delai-s N] -- programme...\n");
        return 2;
    }
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "guetteur: pas d'écran X\n");
        return 2;
    }
    int base_damage = 0, erreur_damage = 0, ev, er, maj, min;
    if (!XDamageQueryExtension(d, &base_damage, &erreur_damage) || !XTestQueryExtension(d, &ev, &er, &maj, &min)) {
        std::fprintf(stderr, "guetteur: extensions DAMAGE ou XTEST absentes\n");
        return 2;
    }
    XSetErrorHandler(erreur_ignoree);
    const Window racine = DefaultRootWindow(d);
    // Every window made on the screen is watched from its creation, so that
    // its first paint cannot come before the watch.
    XSelectInput(d, racine, SubstructureNotifyMask);
    XSync(d, False);

    const double debut = maintenant_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        // A group of its own: the program and whatever it starts end together.
        setpgid(0, 0);
        execvp(argv[i], argv + i);
        std::_Exit(127);
    }
    if (pid < 0)
        return 2;

    std::set<Window> cartes;  // mapped windows of the screen
    Window premiere = 0;
    double t_premiere = -1, t_principale = -1;
    const int fd = ConnectionNumber(d);
    bool fini = false;
    while (!fini) {
        if (maintenant_ms() - debut > delai_s * 1000.0)
            break;
        int statut;
        if (waitpid(pid, &statut, WNOHANG) == pid) {
            std::fprintf(stderr, "guetteur: le programme s'est arrêté avant sa fenêtre\n");
            return 1;
        }
        if (!XPending(d)) {
            fd_set f;
            FD_ZERO(&f);
            FD_SET(fd, &f);
            timeval t{0, 20000};
            select(fd + 1, &f, nullptr, nullptr, &t);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == CreateNotify) {
            if (e.xcreatewindow.parent == racine && !e.xcreatewindow.override_redirect)
                XDamageCreate(d, e.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (e.type == MapNotify) {
            if (e.xmap.event == racine)
                cartes.insert(e.xmap.window);
        } else if (e.type == UnmapNotify) {
            cartes.erase(e.xunmap.window);
        } else if (e.type == base_damage + XDamageNotify) {
            const auto *n = reinterpret_cast<XDamageNotifyEvent *>(&e);
            if (!cartes.count(n->drawable))
                continue;
            const double t = maintenant_ms() - debut;
            if (t_premiere < 0) {
                t_premiere = t;
                premiere = n->drawable;
                if (!repondre) {
                    fini = true;
                    continue;
                }
                // Space on the window's focused button, as the user would.
                XSetInputFocus(d, premiere, RevertToParent, CurrentTime);
                const KeyCode espace = XKeysymToKeycode(d, XK_space);
                XTestFakeKeyEvent(d, espace, True, CurrentTime);
                XTestFakeKeyEvent(d, espace, False, CurrentTime);
                XFlush(d);
            } else if (n->drawable != premiere) {
                t_principale = t;
                fini = true;
            }
        }
    }
    int code = 0;
    if (t_premiere < 0 || (repondre && t_principale < 0)) {
        std::fprintf(stderr, "guetteur: pas de fenêtre peinte en %d s\n", delai_s);
        code = 1;
    } else {
        // Memory once the window has settled.
        usleep(static_cast<useconds_t>(pause_ms) * 1000);
        const std::string proc = "/proc/" + std::to_string(pid);
        std::printf("premiere_ms=%.1f", t_premiere);
        if (repondre)
            std::printf(" principale_ms=%.1f", t_principale);
        std::printf(" rss_ko=%ld pss_ko=%ld tas_ko=%ld\n", champ_ko(proc + "/status", "VmRSS:"),
                    champ_ko(proc + "/smaps_rollup", "Pss:"), champ_ko(proc + "/smaps_rollup", "Pss_Anon:"));
    }
    // Ended by a termination request, so that a tool wrapped around the
    // program (strace, perf) writes what it gathered; killed if it lingers.
    kill(-pid, SIGTERM);
    for (int k = 0; k < 300; ++k) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            kill(-pid, SIGKILL);
            XCloseDisplay(d);
            return code;
        }
        usleep(10000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(d);
    return code;
}
