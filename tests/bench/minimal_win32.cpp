// The yardstick for the program's start-up on Windows: the smallest Win32
// program that shows what the start window holds, a menu bar and nine
// buttons with their captions, of the start window's size, and nothing else
// of the program. It ends when its window is closed.
#include <windows.h>

namespace {

LRESULT CALLBACK prozedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l) {
    if (nachricht == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(fenster, nachricht, w, l);
}

}  // namespace

int main() {
    WNDCLASSEXW klasse{};
    klasse.cbSize = sizeof(klasse);
    klasse.lpfnWndProc = prozedur;
    klasse.hInstance = GetModuleHandleW(nullptr);
    klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    klasse.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    klasse.lpszClassName = L"MinimalWin32";
    RegisterClassExW(&klasse);

    HMENU leiste = CreateMenu();
    AppendMenuW(leiste, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), L"&Datei");
    RECT rahmen{0, 0, 137, 290};
    AdjustWindowRectEx(&rahmen, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, TRUE, 0);
    HWND fenster = CreateWindowExW(0, klasse.lpszClassName, L"Hello world", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                                   CW_USEDEFAULT, CW_USEDEFAULT, rahmen.right - rahmen.left,
                                   rahmen.bottom - rahmen.top, nullptr, leiste, klasse.hInstance, nullptr);
    const HFONT schrift = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const wchar_t* const texte[] = {L"W\u00e4hle Soldatenart", L"Waffenscripte", L"Namenswechselscript",
                                    L"Radiomessagescript",      L"Chatscript",    L"Lautst\u00e4rke-Script",
                                    L"Diverse Scripte",         L"CFG-Editor",    L"Beenden"};
    int oben = 8;
    for (const wchar_t* text : texte) {
        HWND knopf = CreateWindowExW(0, L"BUTTON", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 8, oben,
                                     121, 25, fenster, nullptr, klasse.hInstance, nullptr);
        SendMessageW(knopf, WM_SETFONT, reinterpret_cast<WPARAM>(schrift), TRUE);
        oben += 32;
    }
    ShowWindow(fenster, SW_SHOWNORMAL);
    UpdateWindow(fenster);
    MSG nachricht;
    while (GetMessageW(&nachricht, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(fenster, &nachricht)) continue;
        TranslateMessage(&nachricht);
        DispatchMessageW(&nachricht);
    }
    return 0;
}
