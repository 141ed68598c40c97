/*
 * Builds two kinds of binary file in memory from text sources and returns each as one string. For
 * a library, every screen is parsed and turned into a record of characters and colours, with a
 * directory after the records. For a help file, the topics of all sources gather in one map and
 * are then written as texts and buckets. Places in both files depend on the size of what comes
 * before, so the order of appending matters.
 */
#include "pack/packer.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <sstream>

#include "platform/console.h"
#include "platform/text.h"
#include "shared/help_reader.h"
#include "shared/screen_library.h"

namespace tax95 {
namespace {

// Lowest byte first: 300 in 2 bytes is 2C 01. Higher bytes that don't fit in size are dropped
// without an error.
std::string LittleEndian(std::size_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i, value >>= 8) bytes += static_cast<char>(value & 0xFF);
  return bytes;
}

struct Patch {
  Area area;
  int colour;
};

struct Screen {
  int row = 1;
  int column = 1;
  int height = 0;
  int width = 0;
  std::vector<Patch> patches;
  std::vector<std::string> lines;
};

void ApplyDirective(const SourceLine& line, Screen& screen) {
  std::istringstream words(line.text);
  std::string name;
  words >> name;
  const auto number = [&](int highest) {
    // A missing word or one that is no number leaves 0 here, which the check refuses.
    int value = 0;
    words >> value;
    line.Require(value >= 1 && value <= highest,
                 "expected a number from 1 to " + std::to_string(highest));
    return value;
  };
  if (name == "@at") {
    screen.row = number(kScreenRows);
    screen.column = number(kScreenColumns);
  } else if (name == "@size") {
    screen.height = number(kScreenRows);
    screen.width = number(kScreenColumns);
  } else if (name == "@colour") {
    const int colour = number(kScreenColourCount);
    // Braces make the four calls run from left to right, so the words are taken in the order they
    // are written.
    const Area area{number(kScreenRows), number(kScreenColumns), number(kScreenRows),
                    number(kScreenColumns)};
    screen.patches.push_back({area, colour});
  } else {
    line.Require(name == "@#", "unknown directive " + name);
  }
}

Screen ParseScreen(const PackSource& source) {
  Screen screen;
  for (const SourceLine& line : LinesOf(source)) {
    // Directives end at the first line of the image; from then on a line starting with @ is part
    // of the picture.
    if (screen.lines.empty() && line.text.starts_with('@')) {
      ApplyDirective(line, screen);
      continue;
    }
    screen.lines.push_back(line.text);
    screen.height = std::max(screen.height, static_cast<int>(screen.lines.size()));
    screen.width = std::max(screen.width, Length(line.text));
    line.Require(screen.row + screen.height - 1 <= kScreenRows &&
                     screen.column + screen.width - 1 <= kScreenColumns,
                 "the image runs off the screen");
  }
  // @size may ask for more rows than there are lines, and ScreenRecord reads a line for each row.
  screen.lines.resize(screen.height);
  return screen;
}

// Rows and columns count from the image's own corner, not the screen's. Where patches overlap, the
// last one wins; outside them the colour is 1.
char ColourAt(const Screen& screen, int row, int column) {
  int colour = 1;
  for (const auto& [area, patch_colour] : screen.patches) {
    if (row >= area.top && row <= area.bottom && column >= area.left && column <= area.right) {
      colour = patch_colour;
    }
  }
  return static_cast<char>(colour);
}

std::string RawStream(const std::string& values) {
  return '\0' + LittleEndian(values.size(), 2) + values;
}

std::string ScreenRecord(const Screen& screen) {
  std::string characters;
  std::string colours;
  for (int row = 1; row <= screen.height; ++row) {
    characters += FitTo(screen.lines[row - 1], screen.width);
    for (int column = 1; column <= screen.width; ++column) colours += ColourAt(screen, row, column);
  }
  constexpr int kShowable = 0;
  constexpr int kHasColourTable = 1;
  std::string body = LittleEndian(kScreenRecordMarker, 2);
  for (const int byte :
       {kShowable, screen.row, screen.column, screen.width, screen.height, kHasColourTable}) {
    body += static_cast<char>(byte);
  }
  body.append(kScreenColourCount, kGreyOnBlack);
  body += RawStream(characters) + RawStream(colours);
  // The length leaves out the four bytes in front of the body.
  return LittleEndian(body.size(), 2) + LittleEndian(0, 2) + body;
}

struct Topic {
  std::string title;
  std::vector<std::string> body;
};
using Topics = std::map<std::string, Topic>;

Topic& StartTopic(const SourceLine& line, Topics& topics) {
  // Without a blank, find gives npos and min brings it down to the line's size, so the title is
  // empty.
  const std::size_t blank = std::min(line.text.find(' '), line.text.size());
  const std::string key = line.text.substr(1, blank - 1);
  const std::string title(TrimText(line.text.substr(blank)));
  line.Require(!key.empty() && key.size() <= kMaxHelpKeyLength, "a key has 1 to 21 characters");
  line.Require(title.size() <= kHelpLineWidth, "the title is longer than 60 characters");
  line.Require(!topics.contains(key), "there is already a topic " + key);
  // The reference stays good while more topics are added, as a map doesn't move its elements.
  return topics[key] = {title, {}};
}

void ParseTopics(const PackSource& source, Topics& topics) {
  Topic* topic = nullptr;
  for (const SourceLine& line : LinesOf(source)) {
    if (line.text.starts_with("@#")) continue;
    if (line.text.starts_with('@')) {
      topic = &StartTopic(line, topics);
    } else if (topic == nullptr) {
      line.Require(line.text.empty(), "text before the first topic");
    } else {
      line.Require(line.text.size() <= kHelpLineWidth, "the line is longer than 60 characters");
      // A blank line is taken even when the body is full, because TopicRecord drops the blank
      // lines at the end.
      line.Require(line.text.empty() || topic->body.size() < kMaxHelpBodyLines,
                   "the topic is longer than 60 lines");
      topic->body.push_back(line.text);
    }
  }
}

std::string TopicRecord(Topic topic) {
  while (!topic.body.empty() && topic.body.back().empty()) topic.body.pop_back();
  topic.body.push_back(topic.title);
  std::string text;
  for (const std::string& line : topic.body) text += FitTo(line, kHelpLineWidth) + '\n';
  return LittleEndian(text.size(), 2) + text;
}

}  // namespace

std::string PackScreenLibrary(const std::vector<PackSource>& screens) {
  const std::size_t header_size = kScreenLibrarySignature.size() + 4;
  std::string records;
  std::string directory;
  for (const PackSource& source : screens) {
    // Made before the record is added, while records.size() is still the place where it will
    // start.
    directory += LittleEndian(kScreenEntryMarker, 2) + LittleEndian(source.name.size(), 1) +
                 Upper(source.name) + LittleEndian(header_size + records.size(), 4);
    records += ScreenRecord(ParseScreen(source));
  }
  return std::string(kScreenLibrarySignature) + LittleEndian(header_size + records.size(), 4) +
         records + directory;
}

// The file is the header, the place of each bucket, the texts and then the buckets.
std::string PackHelpFile(const std::vector<PackSource>& sources) {
  constexpr char kPlainStorage = 1;
  constexpr int kBucketCount = 127;
  // One storage byte, 2 for the count and 4 for the place of the buckets make 7; with 127 places
  // of 2 bytes the texts start at 261.
  constexpr std::size_t kTextsStart = 7 + 2 * kBucketCount;
  constexpr std::size_t kFarthestBucket = 32767;
  Topics topics;
  for (const PackSource& source : sources) ParseTopics(source, topics);

  std::string texts;
  std::vector<std::string> buckets(kBucketCount);
  for (const auto& [key, topic] : topics) {
    buckets[HelpBucket(key, kBucketCount)] +=
        key + '\0' + LittleEndian(kTextsStart + texts.size(), 3);
    texts += TopicRecord(topic);
  }
  std::string places;
  std::string entries;
  for (const std::string& bucket : buckets) {
    if (entries.size() > kFarthestBucket) throw PackError("too many topics for one help file");
    // Counted from the first bucket, not from the start of the file.
    places += LittleEndian(entries.size(), 2);
    // The zero ends the bucket, so an empty one still takes a byte.
    entries += bucket + '\0';
  }
  return kPlainStorage + LittleEndian(kBucketCount, 2) +
         LittleEndian(kTextsStart + texts.size(), 4) + places + texts + entries;
}

}  // namespace tax95
