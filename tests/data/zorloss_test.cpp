// What a .zor file keeps of an observation that holds more: the groups beyond twenty, the
// day's counts, the details, and a kept block written back unchanged.
#include "data/zorloss.h"

#include <gtest/gtest.h>

#include "data/observation_geometry.h"
#include "data/zorfile.h"
#include "tests/data/zorfile_test_support.h"

namespace mg {
namespace {

Spot GroupAt(std::uint16_t number, long double distance) {
    Spot s;
    s.number = number;
    s.positionAngle = Real48(1.0L);
    s.distance = Real48(distance);
    s.groupSpots = 2;
    return s;
}

TEST(ZorLoss, GroupsBeyondTwentyStayInTheRecordAndOutOfTheBlock) {
    FixedClock clock;
    Series series(clock);
    Observation* o = Observation::create(series, nullptr);
    SeriesGuard guard(o);
    for (std::uint16_t i = 1; i <= 23; ++i) ASSERT_TRUE(o->appendGroup(GroupAt(i, 0.1L * (i % 9))));
    EXPECT_EQ(o->spotCount, 23);
    EXPECT_EQ(o->spot(23).number, 23);
    EXPECT_EQ(EvaluateDrawing(*o).g, 23);
    o->deleteSpot(2);  // the slots beyond the twenty in place move down too
    EXPECT_EQ(o->spot(20).number, 21);
    EXPECT_EQ(o->spot(22).number, 23);

    const std::string block = encodeObservationBlock(*o);
    EXPECT_EQ(block.size(), ZorBlockBaseLength + 6 + ZorSpotLength * MaxSpots);
    EXPECT_EQ(std::uint8_t(block[4]), MaxSpots);
    const ZorLoss loss = WhatZorDrops(o);
    EXPECT_EQ(loss.groupsBeyond, 2);
    EXPECT_EQ(ZorLossSentence(loss), "Soubor .zor neuloží: skupiny nad dvacet v pozorování (celkem 2).");
    EXPECT_FALSE(loss.areas);
}

TEST(ZorLoss, CountOnlyObservationsHaveNoBlockAndCountAsGiven) {
    FixedClock clock;
    Series series(clock);
    Observation* a = Observation::create(series, nullptr);
    SeriesGuard guard(a);
    Observation* b = Observation::create(series, a);
    b->details.edit().kind = ObservationKind::CountOnly;
    b->details.edit().counts = DayCounts{3, 14, 1, std::nullopt, 9, std::nullopt};
    EXPECT_EQ(encodeObservationBlock(*b), "");
    const DrawingEvaluation e = EvaluateDrawing(*b);
    EXPECT_EQ(e.r, 44);
    EXPECT_EQ(e.rn, 19);
    EXPECT_EQ(e.rs, 0);

    a->addSpot(Real48(30.0L), Real48(0.5L), 1, 3, 0);
    a->spot(1).details.edit().areaMm2 = 0.0;  // recorded as 0: dropped all the same
    a->details.edit().comment = "mraky";
    const ZorLoss loss = WhatZorDrops(a);
    EXPECT_EQ(loss.countOnly, 1);
    EXPECT_TRUE(loss.areas);
    EXPECT_TRUE(loss.comments);
    EXPECT_FALSE(loss.instrument);
    EXPECT_EQ(ZorLossSentence(loss), "Soubor .zor neuloží: 1 pozorování jen s počty, plochy, komentáře.");
    EXPECT_EQ(ZorLossSentence(WhatZorDrops(nullptr)), "");

    a->details.edit().scan = ScanReference{"/srv/sken.png", std::string(64, 'f'), 1, 2, 3, 4, 0, 0, false};
    EXPECT_EQ(ZorLossSentence(WhatZorDrops(a), TextLanguage::English),
              "A .zor file will not keep: 1 count-only observations, areas, comments, the scans under the drawings.");
}

TEST(ZorLoss, AKeptBlockIsWrittenBackUntilTheObservationChanges) {
    // The example block with a stray byte in a copy the reader does not keep (the first
    // copy of the year, offset 17 + 6): only the kept block gives it back.
    std::string bytes = ExampleBlock;
    bytes[23] = char(0x55);
    FileStream in;
    in.openMemory(bytes);
    FixedClock clock;
    Series series(clock);
    const BlockRead r = readObservationBlock(in, series, nullptr, true);
    ASSERT_EQ(r.status, BlockStatus::Read);
    SeriesGuard guard(r.observation);
    Observation& o = *r.observation;
    ComputeObservationGeometry(o);  // the angles are not compared
    EXPECT_TRUE(ZorBlockStillFits(o));
    EXPECT_EQ(encodeObservationBlock(o), bytes);

    o.seeing = 2;
    EXPECT_FALSE(ZorBlockStillFits(o));
    const std::string changed = encodeObservationBlock(o);
    EXPECT_EQ(changed.size(), bytes.size());
    EXPECT_NE(changed[23], bytes[23]);
}

}  // namespace
}  // namespace mg
