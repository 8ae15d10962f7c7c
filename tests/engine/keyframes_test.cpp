/*
 * Checks keyframe animation from the bottom up: a curve's value at a time, keys read from text, a
 * cursor raising timed events, clips read from XML, and a binding that writes sampled values into
 * nodes. Each test builds its own small data and calls the code directly, with no world, context
 * or files. The cursor tests write event names into a string, so that one comparison covers order,
 * repeats and omissions. The parsing tests check both the values read and the messages given for
 * faulty input.
 */
#include "engine/keyframes.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/node.hpp"

namespace fh::engine {
namespace {

// Two keys share the time 1.0, which makes a jump: at exactly 1.0 the later one wins and gives 20,
// and 1.5 lies halfway from 20 down to 0, hence 10. Times before the first key or after the last
// take that key's value.
TEST(Keyframes, CurvesHoldOutsideTheirKeysAndEaseEachSegment) {
  Curve c{{{0.0f, 0.0f}, {1.0f, 10.0f}, {1.0f, 20.0f}, {2.0f, 0.0f}}, Ease::Linear};
  struct Case {
    float t, value;
  };
  for (const Case& k : {Case{-1.0f, 0.0f}, Case{0.5f, 5.0f}, Case{1.0f, 20.0f}, Case{1.5f, 10.0f}, Case{9.0f, 0.0f}})
    EXPECT_FLOAT_EQ(c.Evaluate(k.t), k.value) << "at " << k.t;
  c.ease = Ease::Step;  // holds each key's value until the next
  EXPECT_FLOAT_EQ(c.Evaluate(0.99f), 0.0f);
  c.ease = Ease::OutBack;  // overshoots past the target inside the segment
  EXPECT_GT(c.Evaluate(0.8f), 10.0f);
}

TEST(Keyframes, KeysParseInAnyLocaleAndRejectFaults) {
  std::string error;
  // Keys may be separated by any mix of spaces and line breaks, also at either end, and a value
  // may have an exponent: -1e1 is -10.
  const auto keys = ParseKeys(" 0:0  0.5:1.1\n0.7:-1e1 ", &error);
  ASSERT_TRUE(keys) << error;
  ASSERT_EQ(keys->size(), 3u);
  EXPECT_FLOAT_EQ((*keys)[1].value, 1.1f);
  EXPECT_FLOAT_EQ((*keys)[2].value, -10.0f);
  // In order: no keys at all, a key without a value, a decimal comma, times that go backwards,
  // text that is not a number, and one colon too many.
  for (const char* bad : {"", "0:0 0.5", "0:0 0,5:1", "1:0 0.5:1", "a:b", "0:0:0"}) {
    EXPECT_FALSE(ParseKeys(bad, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

// Has events at both ends and in the middle, so that the boundaries at time 0 and at the full
// length are exercised too.
Clip Sample(bool loop) {
  Clip c;
  c.name = "c";
  c.length = 1.0f;
  c.loop = loop;
  c.events = {{0.0f, "start"}, {0.5f, "mid"}, {1.0f, "end"}};
  return c;
}

TEST(Keyframes, CursorRaisesEachEventOncePerPassAndStopsWhenAsked) {
  std::string log;
  const auto record = [&](const TimedEvent& e) {
    log += e.name + " ";
    return true;
  };
  const Clip once = Sample(false);
  ClipCursor c(&once);
  c.Advance(0.0f, record);  // a clip's start fires at its first advance, even of no time
  EXPECT_EQ(log, "start ");
  c.Advance(0.6f, record);
  // Starting from 0.6, this goes far beyond the length of 1: the end event fires once, the time
  // stays at 1, and the single pass counts as one completed loop even though the clip does not
  // loop.
  const auto last = c.Advance(5.0f, record);
  EXPECT_TRUE(last.finished);
  EXPECT_EQ(last.loopsCompleted, 1);
  c.Advance(1.0f, record);  // at rest at its end: nothing more
  EXPECT_EQ(log, "start mid end ");
  EXPECT_FLOAT_EQ(c.Time(), 1.0f);

  log.clear();
  const Clip looped = Sample(true);
  ClipCursor l(&looped);
  // Each wrap raises the end event of one pass and then the start event of the next, so 2.25 s
  // gives two full sets and a third start, leaving 0.25 s on the clock.
  const auto step = l.Advance(2.25f, record);  // two whole passes in one long frame
  EXPECT_EQ(step.loopsCompleted, 2);
  EXPECT_EQ(log, "start mid end start mid end start ");
  EXPECT_NEAR(l.Time(), 0.25f, 1e-5f);

  log.clear();
  ClipCursor stopped(&once);
  // Returning false ends the advance at the event's own time: the cursor rests at 0.5, not at the
  // 1.0 asked for, and the end event is not raised.
  stopped.Advance(1.0f, [&](const TimedEvent& e) {
    log += e.name + " ";
    return e.name != "mid";  // the handler stopped the player here
  });
  EXPECT_EQ(log, "start mid ");
  EXPECT_FLOAT_EQ(stopped.Time(), 0.5f);
}

TEST(Keyframes, ClipsReadFromXmlNameTheirFaultsWithLine) {
  // Faults in the XML itself come from the source, faults in the clip's content from ReadClip;
  // both end up in the same error string.
  const auto read = [](const std::string& xml, Clip& clip, std::string* error) {
    XmlSource src("anims/test.xml", xml);
    if (!src.Ok()) {
      *error = src.Error();
      return false;
    }
    return ReadClip(src, src.Root(), "node", clip, error);
  };
  Clip clip;
  std::string error;
  ASSERT_TRUE(read(R"(<clip name="pop">
  <track node="Title" prop="scale" ease="outBack" keys="0:0.6 0.35:1"/>
  <event time="0.4" name="Done"/>
</clip>)",
                   clip, &error))
      << error;
  EXPECT_FLOAT_EQ(clip.length, 0.4f);  // without a length: the last key or event
  ASSERT_EQ(clip.tracks.size(), 1u);
  EXPECT_EQ(clip.tracks[0].target, "Title");
  EXPECT_EQ(clip.tracks[0].prop, Prop::Scale);

  struct Bad {
    const char* xml;
    const char* error;
  };
  // A bad length is reported at the clip's own line, where the attribute stands, not at the track
  // that exceeds it. The last document is not well-formed, so only the path and line of its
  // message are compared.
  for (const Bad& b : {
           Bad{"<clip name=\"a\">\n<track prop=\"size\" keys=\"0:1\"/></clip>",
               "anims/test.xml:2: unknown prop \"size\""},
           Bad{"<clip name=\"a\">\n\n<track prop=\"x\" ease=\"outBak\" keys=\"0:1\"/></clip>",
               "anims/test.xml:3: unknown ease \"outBak\""},
           Bad{"<clip name=\"a\" length=\"0.1\">\n<track prop=\"x\" keys=\"0:1 0.5:2\"/></clip>",
               "anims/test.xml:1: length 0.1 ends before the last key or event at 0.5"},
           Bad{"<clip name=\"a\">\n<event name=\"x\"/></clip>",
               "anims/test.xml:2: an event needs a time of 0 or more and a name"},
           Bad{"<clip name=\"a\">\n<track prop=\"x\" keys=\"0:1\">\n</clip>", "anims/test.xml:3:"},
       }) {
    Clip c;
    EXPECT_FALSE(read(b.xml, c, &error));
    EXPECT_EQ(error.rfind(b.error, 0), 0u) << error;
  }
}

TEST(Keyframes, BindingAppliesTracksToTheirNodes) {
  Node root("root");
  Node& title = root.AddChild<Node>("Title");
  Clip clip;
  clip.tracks = {{"", Prop::Alpha, {{{0, 0}, {1, 1}}}},
                 {"Title", Prop::ScaleX, {{{0, 2}, {1, 4}}}},
                 {"Missing", Prop::X, {{{0, 5}}}}};
  // The empty path stands for the root. Nothing is named Missing, and Apply must pass over that
  // track while still applying the others.
  const ClipBinding binding(clip, [&](const std::string& path) { return path.empty() ? &root : root.Find(path); });
  binding.Apply(0.5f);
  EXPECT_FLOAT_EQ(root.alpha, 0.5f);
  EXPECT_FLOAT_EQ(title.scale.x, 3.0f);
  EXPECT_FLOAT_EQ(title.scale.y, 1.0f);
}

}  // namespace
}  // namespace fh::engine
