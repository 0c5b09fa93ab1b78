// The overlay request's rules for what a level sends, and its record of strings both ways.
#include "app/overlay_params.h"

namespace zumbelo {

using namespace overlay_params;

const char* statusText(OverlayStatus status) {
  switch (status) {
    case OverlayStatus::Paused: return kPaused;
    case OverlayStatus::TimeOver: return kTimeOver;
    case OverlayStatus::Success: return kSuccess;
    case OverlayStatus::Unknown: break;
  }
  return "";
}

OverlayRequest OverlayRequest::fromLevel(OverlayStatus status, std::string theme, bool fifthLevel,
                                         const std::string& pauseSampleVar) {
  // The two conditions exclude each other, so at most one replaces this default: a fifth level
  // lost on time still sends "anything".
  std::string sampleVar = kOrdinaryLevel;
  if (status == OverlayStatus::Paused) sampleVar = pauseSampleVar;
  if (status == OverlayStatus::Success && fifthLevel) sampleVar = kFifthLevelWon;
  return {status, statusText(status), std::move(theme), std::move(sampleVar)};
}

platform::Params OverlayRequest::toRecord() const {
  return {{kTheme, theme}, {kData, statusWord}, {kSampleVar, sampleVar}};
}

OverlayRequest OverlayRequest::fromRecord(const platform::Params& record) {
  // A lookup with find leaves the const record untouched and turns an absent key into an empty
  // string.
  auto field = [&record](const char* key) {
    auto it = record.find(key);
    return it == record.end() ? std::string() : it->second;
  };
  OverlayRequest r;
  r.statusWord = field(kData);
  // The words are compared by content and case, so "paused" matches none and the status stays
  // Unknown, while statusWord keeps the text as it came. Unknown is not in the list, as its own
  // text is empty.
  for (OverlayStatus s : {OverlayStatus::Paused, OverlayStatus::TimeOver, OverlayStatus::Success})
    if (r.statusWord == statusText(s)) r.status = s;
  r.theme = field(kTheme);
  r.sampleVar = field(kSampleVar);
  return r;
}

}  // namespace zumbelo
