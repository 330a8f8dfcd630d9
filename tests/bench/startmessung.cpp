// Start-up of a desktop program, measured from outside on an X server of its
// own (DISPLAY) on which nothing else draws: the time from the program's start
// until its windows are shown, drawn and then still for a while, and the
// program's peak memory and the processor time it used up to that moment.
//
//   startmessung PROGRAM [ARGUMENTS...]
// prints one line: milliseconds to the last drawing, peak memory in KiB,
// milliseconds of processor time (user and system).
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

using Uhr = std::chrono::steady_clock;
constexpr auto kRuhe = std::chrono::milliseconds(500);  // no drawing for this long: idle
constexpr auto kFrist = std::chrono::seconds(30);

// A window may be gone before its damage object is made; that is no fault.
int keinAbbruch(Display*, XErrorEvent*) { return 0; }

int fehlschlag(const char* grund, pid_t kind) {
    std::fprintf(stderr, "startmessung: %s\n", grund);
    if (kind > 0) {
        kill(kind, SIGKILL);
        waitpid(kind, nullptr, 0);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startmessung PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige) return fehlschlag("no X display", 0);
    int damageEreignis = 0;
    int damageFehler = 0;
    if (!XDamageQueryExtension(anzeige, &damageEreignis, &damageFehler))
        return fehlschlag("the X server has no DAMAGE extension", 0);
    XSetErrorHandler(keinAbbruch);
    XSelectInput(anzeige, DefaultRootWindow(anzeige), SubstructureNotifyMask);
    XSync(anzeige, False);

    const Uhr::time_point start = Uhr::now();
    const pid_t kind = fork();
    if (kind < 0) return fehlschlag("fork failed", 0);
    if (kind == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    bool gezeigt = false;
    bool gezeichnet = false;
    Uhr::time_point zuletzt = start;
    for (;;) {
        while (XPending(anzeige) > 0) {
            XEvent ereignis;
            XNextEvent(anzeige, &ereignis);
            if (ereignis.type == CreateNotify) {
                XDamageCreate(anzeige, ereignis.xcreatewindow.window, XDamageReportRawRectangles);
            } else if (ereignis.type == MapNotify) {
                gezeigt = true;
            } else if (ereignis.type == damageEreignis + XDamageNotify) {
                gezeichnet = true;
                zuletzt = Uhr::now();
            }
        }
        const Uhr::time_point jetzt = Uhr::now();
        if (gezeigt && gezeichnet && jetzt - zuletzt >= kRuhe) break;
        if (jetzt - start > kFrist) return fehlschlag("no still, drawn window in time", kind);
        if (waitpid(kind, nullptr, WNOHANG) == kind) return fehlschlag("the program ended before it was idle", 0);
        pollfd verbindung{ConnectionNumber(anzeige), POLLIN, 0};
        poll(&verbindung, 1, 10);
    }

    kill(kind, SIGKILL);
    rusage verbrauch{};
    int status = 0;
    wait4(kind, &status, 0, &verbrauch);
    XCloseDisplay(anzeige);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    std::printf("%.1f %ld %.1f\n", std::chrono::duration<double, std::milli>(zuletzt - start).count(),
                verbrauch.ru_maxrss, ms(verbrauch.ru_utime) + ms(verbrauch.ru_stime));
    return 0;
}
