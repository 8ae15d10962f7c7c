/*
 * Parses small in-memory texts and checks lookup by name and path, the line kept for each element,
 * and the error given for malformed input. Nodes and parse results convert to bool, so a test can
 * assert that something was found before it reads from it.
 */
#include "engine/xml.hpp"

#include <gtest/gtest.h>

namespace fh::engine {
namespace {

TEST(Xml, FindsElementsByNameAndPathWithTheirTextAttributesAndLines) {
  const char* text =
      "<?xml version=\"1.0\"?>\n"
      "<Root kind=\"pairs\">\n"
      "  <!-- a comment -->\n"
      "  <List>1,2,\n"
      "    3</List>\n"
      "  <Panel><Button name=\"ok\">Go <![CDATA[<now>]]></Button></Panel>\n"
      "  <List>second</List>\n"
      "</Root>\n";
  auto doc = XmlDocument::Parse(text);
  ASSERT_TRUE(doc);
  const XmlNode root = doc->Root();
  EXPECT_EQ(root.Name(), "Root");
  EXPECT_EQ(root.Line(), 2);
  EXPECT_EQ(root.Attribute("kind"), "pairs");
  EXPECT_FALSE(root.Attribute("missing"));
  // The line break and indentation inside the element are kept, so code that splits such a list
  // has to allow for whitespace.
  EXPECT_EQ(root.Child("List").Text(), "1,2,\n    3");  // the first of that name
  EXPECT_EQ(root.Child("List").Line(), 4);
  const XmlNode button = root.Path("Panel/Button");
  ASSERT_TRUE(button);
  EXPECT_EQ(button.Text(), "Go <now>");
  EXPECT_EQ(button.Attribute("name"), "ok");
  EXPECT_EQ(button.Line(), 6);
  ASSERT_EQ(root.Children().size(), 3u);  // comments are not elements
  EXPECT_EQ(root.Children()[2].Text(), "second");

  // Looking past what exists gives empty nodes all the way down.
  EXPECT_FALSE(root.Child("Nothing"));
  EXPECT_FALSE(root.Path("Panel/Nothing/Deeper"));
  EXPECT_EQ(root.Path("Panel/Nothing").Text(), "");
  // Lines count from 1, so 0 can stand for a node that does not exist.
  EXPECT_EQ(root.Child("Nothing").Line(), 0);
}

TEST(Xml, NodesStayValidWhenTheDocumentMoves) {
  auto doc = XmlDocument::Parse("<a>\n<b>x</b></a>");
  ASSERT_TRUE(doc);
  const XmlNode b = doc->Root().Child("b");
  // The node was taken before the move, so it must not depend on the address of the XmlDocument
  // object.
  XmlDocument moved = std::move(*doc);
  EXPECT_EQ(b.Text(), "x");
  EXPECT_EQ(b.Line(), 2);
  EXPECT_EQ(moved.Root().Name(), "a");
}

TEST(Xml, MalformedTextIsRefusedWithItsLine) {
  struct Case {
    const char* text;
    int line;
  };
  // In order: a closing tag that does not match, an unquoted attribute value after a blank line,
  // empty text, and text with no element.
  for (const Case& c : {Case{"<a>\n<b>\n</a>", 3}, Case{"<a>\n\n<b x=1/></a>", 3}, Case{"", 1}, Case{"just text", 1}}) {
    SCOPED_TRACE(c.text);
    XmlError error;
    EXPECT_FALSE(XmlDocument::Parse(c.text, &error));
    EXPECT_EQ(error.line, c.line);
    EXPECT_FALSE(error.reason.empty());
  }
}

}  // namespace
}  // namespace fh::engine
