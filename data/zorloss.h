#pragma once
// What a .zor file cannot keep of a series: said in one sentence before an archive's series
// is saved to one, never dropped silently.
#include <string>

#include "data/observation.h"

namespace mg {

struct ZorLoss {
    int countOnly = 0;          // count-only observations: a block has no place for them
    int groupsBeyond = 0;       // groups beyond a block's MaxSpots
    bool groupClasses = false;  // Zurich or McIntosh class
    bool penumbrae = false;
    bool areas = false;
    bool regions = false;
    bool transparency = false;
    bool instrument = false;
    bool imageDiameter = false;
    bool facularFields = false;
    bool comments = false;
    bool scans = false;  // the scan laid under a drawing, its SHA-256 and fit
    bool any() const;
};

// What saving the series from `first` on (along next) to a .zor file leaves behind.
ZorLoss WhatZorDrops(const Observation* first);
// Adds what one observation leaves behind.
void NoteZorLoss(ZorLoss& loss, const Observation& o);

enum class TextLanguage { Program, English };
// One sentence naming it, in the program's language ("Soubor .zor neuloží: třídy skupin,
// plochy, komentáře.") or in English for the command line. Empty when nothing is lost.
std::string ZorLossSentence(const ZorLoss& loss, TextLanguage language = TextLanguage::Program);

}  // namespace mg
