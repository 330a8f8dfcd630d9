#pragma once
// Message boxes as a script for tests: every box is recorded, and the Yes/No
// ones are answered from a queue. Plain C++, no Qt: the core's tests use it as
// their Meldungsgeber, and SkriptPlattform shows its boxes through it.
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "grund/meldung.h"

class Scriptmelder : public Meldungsgeber {
public:
    Scriptmelder(std::initializer_list<int> antworten = {}) : antworten_(antworten) {}
    explicit Scriptmelder(const std::vector<int>& antworten) : antworten_(antworten.begin(), antworten.end()) {}

    // Answers for the coming Yes/No boxes, in order. An OK box takes no answer.
    void antworte(std::initializer_list<int> antworten) { antworten_.insert(antworten_.end(), antworten); }
    std::size_t offeneAntworten() const { return antworten_.size(); }

    int melde(const Meldung& meldung) override {
        meldungen.push_back(meldung);
        if (meldung.knoepfe == Knoepfe::OK) return IDOK;
        if (antworten_.empty()) throw std::logic_error("Yes/No box without a scripted answer: " + meldung.text);
        const int antwort = antworten_.front();
        antworten_.pop_front();
        return antwort;
    }

    std::vector<Meldung> meldungen;  // every box shown, in order

private:
    std::deque<int> antworten_;
};
