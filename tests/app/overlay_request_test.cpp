// The overlay request: what a level sends for each status, and its record of strings both ways.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/overlay_params.h"

namespace zumbelo {
namespace {

struct SentCase {
  OverlayStatus status;
  bool fifthLevel;
  std::string pauseSampleVar;
  platform::Params record;
};

TEST(OverlayRequest, WhatALevelSendsForEachStatus) {
  const std::vector<SentCase> cases = {
      {OverlayStatus::Paused, false, "anything", {{"theme", "Theme2"}, {"data", "PAUSED"}, {"sample_var", "anything"}}},
      // The Sea and Flower fifth levels pause with the empty string.
      {OverlayStatus::Paused, true, "", {{"theme", "Theme2"}, {"data", "PAUSED"}, {"sample_var", ""}}},
      {OverlayStatus::TimeOver, false, "anything", {{"theme", "Theme2"}, {"data", "TimeOver"}, {"sample_var", "anything"}}},
      {OverlayStatus::TimeOver, true, "", {{"theme", "Theme2"}, {"data", "TimeOver"}, {"sample_var", "anything"}}},
      {OverlayStatus::Success, false, "anything", {{"theme", "Theme2"}, {"data", "Success"}, {"sample_var", "anything"}}},
      {OverlayStatus::Success, true, "", {{"theme", "Theme2"}, {"data", "Success"}, {"sample_var", "5"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(statusText(c.status)) + (c.fifthLevel ? " fifth" : ""));
    const OverlayRequest sent = OverlayRequest::fromLevel(c.status, "Theme2", c.fifthLevel, c.pauseSampleVar);
    EXPECT_EQ(sent.toRecord(), c.record);
    EXPECT_EQ(sent.themeComplete(), c.status == OverlayStatus::Success && c.fifthLevel);
    // What the overlay reads back is what was sent.
    const OverlayRequest read = OverlayRequest::fromRecord(c.record);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.theme, "Theme2");
    EXPECT_EQ(read.sampleVar, sent.sampleVar);
    EXPECT_EQ(read.themeComplete(), sent.themeComplete());
  }
}

struct ReadCase {
  platform::Params record;
  OverlayStatus status;
  std::string theme, sampleVar;
  bool themeComplete;
};

// Records no level sends: a missing key reads as the empty string, a word that is not exactly
// one of the three statuses as no status, and only exactly "5" with "Success" is a theme won.
TEST(OverlayRequest, ReadingRecordsNoLevelSends) {
  const std::vector<ReadCase> cases = {
      {{}, OverlayStatus::Unknown, "", "", false},
      {{{"data", "Success"}}, OverlayStatus::Success, "", "", false},
      {{{"data", "success"}, {"sample_var", "5"}}, OverlayStatus::Unknown, "", "5", false},
      {{{"data", "PAUSED "}, {"theme", "Theme4"}}, OverlayStatus::Unknown, "Theme4", "", false},
      {{{"data", "Success"}, {"sample_var", "5 "}}, OverlayStatus::Success, "", "5 ", false},
      {{{"data", "PAUSED"}, {"sample_var", "5"}}, OverlayStatus::Paused, "", "5", false},
      {{{"data", "Success"}, {"sample_var", "5"}, {"extra", "x"}}, OverlayStatus::Success, "", "5", true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    const ReadCase& c = cases[i];
    const OverlayRequest r = OverlayRequest::fromRecord(c.record);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.theme, c.theme);
    EXPECT_EQ(r.sampleVar, c.sampleVar);
    EXPECT_EQ(r.themeComplete(), c.themeComplete);
  }
  EXPECT_STREQ(statusText(OverlayStatus::Unknown), "");
}

}  // namespace
}  // namespace zumbelo
