#pragma once
// The Win32 desktop's list of rows and columns: a list-view control in
// report view that holds no rows itself (LVS_OWNERDATA) and asks the window
// for each cell as it shows it; one row selected at a time, shown selected
// without the focus too.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/tabelle.h"
#include "platform/win32/win32fensterkern.h"

class Win32Tabellenkern : public Win32Elementkern, public Tabellenkern {
public:
    Win32Tabellenkern(Win32Fensterkern& fenster, int id);
    ~Win32Tabellenkern() override;

    // The column without a width of its own takes what the others leave.
    void platziere(const Rechteck& twips) override;
    void setzeSpalten(const std::vector<Tabellenspalte>& spalten) override;
    void setzeSpaltenbreite(int spalte, int twips) override;
    void setzeInhalt(int zeilen, std::function<std::string(int, int)> zelle,
                     std::function<std::string(int, int)> tipp) override;
    int zeilen() const override { return zeilen_; }
    void waehleZeile(int zeile) override;
    int gewaehlteZeile() const override;
    void zeigeZeile(int zeile) override;
    void beiAuswahl(std::function<void(int)> handlung) override { auswahl_ = std::move(handlung); }
    int zeilenhoehe() const override;
    int textbreite(std::string_view cp1252) const override;
    int zeichenbreite() const override;

private:
    // WM_NOTIFY of the list: its cells, tooltips and selection.
    std::optional<LRESULT> benachrichtigt(const NMHDR& kopf);
    void fuelleRest();
    TEXTMETRICW schriftmasse() const;  // of the list's font

    std::vector<int> breiten_;  // twips; 0: the rest
    int zeilen_ = 0;
    int gemeldet_ = -1;  // the selected row last reported
    std::wstring puffer_;  // the text of the cell asked for last
    std::function<std::string(int, int)> zelle_, tipp_;
    std::function<void(int)> auswahl_;
    int empfaenger_;
};
