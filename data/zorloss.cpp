// What a .zor file cannot keep of a series.
#include "data/zorloss.h"

#include <vector>

#include "i18n/translate.h"

namespace mg {

// Decides both whether ZorLossSentence says anything and whether saving asks first, so a field
// left out here would go unmentioned when it is the only loss.
bool ZorLoss::any() const {
    return countOnly > 0 || groupsBeyond > 0 || groupClasses || penumbrae || areas || regions || transparency ||
           instrument || imageDiameter || facularFields || comments || scans;
}

void NoteZorLoss(ZorLoss& l, const Observation& o) {
    const ObservationDetails& d = o.details;
    // The whole observation stays behind, so its other details are passed over: a count-only one
    // with a comment raises countOnly by 1 and leaves comments as it was.
    if (d.kind == ObservationKind::CountOnly) {
        ++l.countOnly;
        return;
    }
    // The flags are set here but not cleared, so the loss gathers over many calls; the caller
    // starts with a fresh ZorLoss.
    l.transparency |= d.transparency.has_value();
    l.instrument |= d.instrument.has_value();
    l.imageDiameter |= d.imageDiameterCm.has_value();
    l.facularFields |= d.facularFields.has_value();
    l.comments |= !d.comment.empty();
    l.scans |= d.scan.has_value();
    // With MaxSpots at 20, an observation of 23 groups adds 3; the test keeps a shorter one from
    // subtracting.
    if (o.spotCount > MaxSpots) l.groupsBeyond += o.spotCount - MaxSpots;
    // Spots count from 1. Groups beyond MaxSpots are looked at too, so a class given only to the
    // 21st sets groupClasses as well as raising groupsBeyond.
    for (int i = 1; i <= o.spotCount; ++i) {
        const GroupDetails& g = o.spot(i).details;
        l.groupClasses |= g.zurich.has_value() || g.mcintosh.has_value();
        l.penumbrae |= g.penumbrae.has_value();
        l.areas |= g.areaMm2.has_value();
        l.regions |= g.region.has_value();
    }
}

// Follows next only, so observations before first are not counted; null gives an empty loss.
ZorLoss WhatZorDrops(const Observation* first) {
    ZorLoss l;
    for (const Observation* o = first; o; o = o->next) NoteZorLoss(l, *o);
    return l;
}

// Collects a phrase for each loss in a fixed order and joins them: countOnly 2 with areas gives,
// in English, "A .zor file will not keep: 2 count-only observations, areas."
std::string ZorLossSentence(const ZorLoss& l, TextLanguage language) {
    if (!l.any()) return {};
    // The command line always speaks English; the program speaks its language.
    const bool english = language == TextLanguage::English;
    // The Czech wording doubles as the key for the translation lookup, which English bypasses.
    const auto text = [english](const char* czech, const char* inEnglish) -> std::string {
        return english ? inEnglish : i18n::TrText("zorloss", czech);
    };
    std::vector<std::string> parts;
    if (l.countOnly > 0)
        parts.push_back(
            i18n::Arg(english ? "%1 count-only observations" : i18n::Tr("zorloss", "%1 pozorování jen s počty"),
                      {std::to_string(l.countOnly)}));
    if (l.groupsBeyond > 0)
        // The count as a total in brackets: a number before the noun would need its plural.
        parts.push_back(i18n::Arg(english ? "groups beyond twenty in an observation (%1 in all)"
                                          : i18n::Tr("zorloss", "skupiny nad dvacet v pozorování (celkem %1)"),
                                  {std::to_string(l.groupsBeyond)}));
    if (l.groupClasses) parts.push_back(text(MG_TR_NOOP("zorloss", "třídy skupin"), "group classes"));
    if (l.penumbrae) parts.push_back(text(MG_TR_NOOP("zorloss", "počty penumbr"), "numbers of penumbrae"));
    if (l.areas) parts.push_back(text(MG_TR_NOOP("zorloss", "plochy"), "areas"));
    if (l.regions) parts.push_back(text(MG_TR_NOOP("zorloss", "čísla aktivních oblastí"), "active-region numbers"));
    if (l.transparency) parts.push_back(text(MG_TR_NOOP("zorloss", "průzračnost"), "transparency"));
    if (l.instrument) parts.push_back(text(MG_TR_NOOP("zorloss", "přístroj"), "instrument"));
    if (l.imageDiameter) parts.push_back(text(MG_TR_NOOP("zorloss", "průměr obrazu"), "image diameter"));
    if (l.facularFields) parts.push_back(text(MG_TR_NOOP("zorloss", "fakulová pole"), "facular fields"));
    if (l.comments) parts.push_back(text(MG_TR_NOOP("zorloss", "komentáře"), "comments"));
    if (l.scans) parts.push_back(text(MG_TR_NOOP("zorloss", "skeny pod kresbami"), "the scans under the drawings"));
    std::string list;
    for (std::size_t i = 0; i < parts.size(); ++i) list += (i == 0 ? "" : ", ") + parts[i];
    return i18n::Arg(english ? "A .zor file will not keep: %1." : i18n::Tr("zorloss", "Soubor .zor neuloží: %1."),
                     {list});
}

}  // namespace mg
