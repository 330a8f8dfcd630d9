#pragma once
// The helper program schreibhelfer (tests/helfer), started as a second
// process beside the test: another instance of the program's writing.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// The exit code with which the helper ended itself at the chosen step.
inline constexpr int kSelbstBeendet = 86;

class Zweitprozess {
public:
    explicit Zweitprozess(const std::vector<std::filesystem::path>& argumente) {
        const std::filesystem::path programm = ordner() / helfername();
#ifdef _WIN32
        // _wspawnv joins the arguments with blanks: each goes in quotes.
        std::vector<std::wstring> gequotet;
        for (const auto& a : argumente) gequotet.push_back(L"\"" + a.wstring() + L"\"");
        std::vector<const wchar_t*> argv{programm.c_str()};
        for (const auto& a : gequotet) argv.push_back(a.c_str());
        argv.push_back(nullptr);
        const auto starte = [&] {
            prozess_ = _wspawnv(_P_NOWAIT, programm.c_str(), argv.data());
            return prozess_ == -1 ? errno : 0;
        };
#else
        std::vector<std::string> texte{programm.string()};
        for (const auto& a : argumente) texte.push_back(a.string());
        std::vector<char*> argv;
        for (auto& t : texte) argv.push_back(t.data());
        argv.push_back(nullptr);
        const auto starte = [&] {
            const int fehler = posix_spawn(&prozess_, programm.c_str(), nullptr, nullptr, argv.data(), environ);
            if (fehler != 0) prozess_ = -1;
            return fehler;
        };
#endif
        // A system short of processes for a moment refuses a start that a
        // moment later succeeds; the helper has done nothing before it runs.
        for (int versuch = 1; versuch <= 5; ++versuch) {
            const int fehler = starte();
            if (fehler == 0) return;
            std::fprintf(stderr, "%s did not start (try %d): %s\n", helfername(), versuch, std::strerror(fehler));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    ~Zweitprozess() { warten(); }
    Zweitprozess(const Zweitprozess&) = delete;
    Zweitprozess& operator=(const Zweitprozess&) = delete;

    bool gestartet() const { return prozess_ != -1; }

    // Its exit code, once it has ended; -1 when it did not start or ended otherwise.
    int warten() {
        while (!code_) ende(true);
        return *code_;
    }

    // Whether it still runs, without waiting.
    bool laeuft() {
        if (!code_) ende(false);
        return !code_;
    }

private:
    void ende(bool abwarten) {
        if (prozess_ == -1) {
            code_ = -1;
            return;
        }
#ifdef _WIN32
        const HANDLE griff = reinterpret_cast<HANDLE>(prozess_);
        if (WaitForSingleObject(griff, abwarten ? INFINITE : 0) != WAIT_OBJECT_0) return;
        DWORD code = 0;
        if (GetExitCodeProcess(griff, &code)) {
            code_ = static_cast<int>(code);
        } else {
            code_ = -1;
            std::fprintf(stderr, "%s: no exit code (error %lu)\n", helfername(), GetLastError());
        }
        CloseHandle(griff);
#else
        int status = 0;
        const pid_t fertig = waitpid(prozess_, &status, abwarten ? 0 : WNOHANG);
        if (fertig == 0) return;
        code_ = fertig == prozess_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (*code_ == -1) std::fprintf(stderr, "%s ended otherwise (status %d)\n", helfername(), status);
#endif
    }

private:
    static std::filesystem::path ordner() {
#ifdef _WIN32
        wchar_t pfad[MAX_PATH];
        GetModuleFileNameW(nullptr, pfad, MAX_PATH);
        return std::filesystem::path(pfad).parent_path();
#else
        return std::filesystem::read_symlink("/proc/self/exe").parent_path();
#endif
    }
    static const char* helfername() {
#ifdef _WIN32
        return "schreibhelfer.exe";
#else
        return "schreibhelfer";
#endif
    }

#ifdef _WIN32
    intptr_t prozess_ = -1;
#else
    pid_t prozess_ = -1;
#endif
    std::optional<int> code_;
};

// Runs the helper to its end; its exit code.
inline int zweitprozess(const std::vector<std::filesystem::path>& argumente) { return Zweitprozess(argumente).warten(); }

// Waits until the file the helper makes to say it is ready is there, at most
// half a minute.
inline bool erscheint(const std::filesystem::path& datei) {
    for (int i = 0; i < 3000 && !std::filesystem::exists(datei); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(datei);
}
