#include "platform/win32/win32meldungsbox.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "platform/win32/win32text.h"

// MessageBoxW and not TaskDialogIndirect: the task dialog lives only in
// version 6 of the common controls, which a program (and a test) gets only
// through its manifest, while MessageBoxW is in user32 everywhere and keeps
// the system's look and the buttons' IDYES, IDNO and IDCANCEL. Its buttons
// are named in the box's first activation (a CBT hook), Esc of a Yes/No box,
// which Windows ignores, is taken in the box's own message loop (a message
// filter hook).
namespace {

struct Knopfname {
    int id;
    const wchar_t* text;
};

std::vector<Knopfname> knopfnamen(Knoepfe knoepfe, bool deutsch) {
    const wchar_t* abbrechen = deutsch ? L"Abbrechen" : L"Cancel";
    switch (knoepfe) {
        case Knoepfe::OK: return {{IDOK, L"OK"}};
        case Knoepfe::JaNein: return {{IDYES, deutsch ? L"&Ja" : L"&Yes"}, {IDNO, deutsch ? L"&Nein" : L"&No"}};
        case Knoepfe::JaNeinAbbrechen:
            return {{IDYES, deutsch ? L"&Ja" : L"&Yes"}, {IDNO, deutsch ? L"&Nein" : L"&No"}, {IDCANCEL, abbrechen}};
        case Knoepfe::SpeichernVerwerfenAbbrechen:
            return {{IDYES, deutsch ? L"Speichern" : L"Save"},
                    {IDNO, deutsch ? L"Verwerfen" : L"Discard"},
                    {IDCANCEL, abbrechen}};
    }
    return {};
}

UINT boxart(const Meldung& meldung) {
    UINT art = 0;
    switch (meldung.knoepfe) {
        case Knoepfe::OK: art = MB_OK; break;
        case Knoepfe::JaNein: art = MB_YESNO; break;
        case Knoepfe::JaNeinAbbrechen: art = MB_YESNOCANCEL | MB_DEFBUTTON3; break;
        case Knoepfe::SpeichernVerwerfenAbbrechen: art = MB_YESNOCANCEL; break;
    }
    if (meldung.knoepfe == Knoepfe::JaNein && meldung.standard == Standardknopf::Zweiter) art |= MB_DEFBUTTON2;
    switch (meldung.symbol) {
        case Symbol::Fehler: art |= MB_ICONERROR; break;
        case Symbol::Frage: art |= MB_ICONQUESTION; break;
        case Symbol::Warnung: art |= MB_ICONWARNING; break;
        case Symbol::Information: art |= MB_ICONINFORMATION; break;
        case Symbol::Keins: break;
    }
    return art;
}

// The box of this thread being shown (a box may open while another waits).
struct Offenebox {
    std::vector<Knopfname> namen;
    bool jaNein;
    HWND box = nullptr;
    HHOOK aktivierung = nullptr;
    HHOOK filter = nullptr;
};
thread_local Offenebox* offen = nullptr;

LRESULT CALLBACK beiAktivierung(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_ACTIVATE && offen && !offen->box) {
        auto* box = reinterpret_cast<HWND>(w);
        wchar_t klasse[16] = {};
        GetClassNameW(box, klasse, 16);
        if (std::wstring_view(klasse) == L"#32770") {
            offen->box = box;
            for (const Knopfname& name : offen->namen) SetDlgItemTextW(box, name.id, name.text);
        }
    }
    return CallNextHookEx(nullptr, code, w, l);
}

LRESULT CALLBACK imDialog(int code, WPARAM w, LPARAM l) {
    const auto* nachricht = reinterpret_cast<const MSG*>(l);
    if (code == MSGF_DIALOGBOX && offen && offen->jaNein && offen->box && nachricht->message == WM_KEYDOWN &&
        nachricht->wParam == VK_ESCAPE && GetAncestor(nachricht->hwnd, GA_ROOT) == offen->box) {
        SendMessageW(offen->box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(offen->box, IDNO)));
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, w, l);
}

}  // namespace

int zeigeMeldungsbox(const Meldung& meldung, const std::string& programmtitel, std::string_view sprache) {
    Offenebox box{knopfnamen(meldung.knoepfe, sprache == "de"), meldung.knoepfe == Knoepfe::JaNein};
    Offenebox* vorher = std::exchange(offen, &box);
    const DWORD faden = GetCurrentThreadId();
    box.aktivierung = SetWindowsHookExW(WH_CBT, beiAktivierung, nullptr, faden);
    box.filter = SetWindowsHookExW(WH_MSGFILTER, imDialog, nullptr, faden);
    // Modal to the window the player works in, else to every window of the program.
    HWND besitzer = GetActiveWindow();
    const int antwort = MessageBoxW(besitzer, breittext(meldung.text).c_str(),
                                    breittext(meldung.titel ? *meldung.titel : programmtitel).c_str(),
                                    boxart(meldung) | (besitzer ? MB_APPLMODAL : MB_TASKMODAL));
    UnhookWindowsHookEx(box.filter);
    UnhookWindowsHookEx(box.aktivierung);
    offen = vorher;
    switch (meldung.knoepfe) {
        case Knoepfe::OK: return IDOK;
        case Knoepfe::JaNein: return antwort == IDYES ? IDYES : IDNO;
        case Knoepfe::JaNeinAbbrechen:
        case Knoepfe::SpeichernVerwerfenAbbrechen:
            return antwort == IDYES || antwort == IDNO ? antwort : IDCANCEL;
    }
    return IDCANCEL;
}
