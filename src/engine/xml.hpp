// Reading XML documents: a parsed document and light views of its elements, with the line each element starts
// on for error messages. The game reads its level and data files through this and never sees the parser.
#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace fh::engine {

class XmlDocument;

// A view of one element of a document; empty when the element was not found. Valid while its document lives.
class XmlNode {
 public:
  XmlNode() = default;

  [[nodiscard]] explicit operator bool() const { return node_ != nullptr; }
  [[nodiscard]] std::string_view Name() const;
  // The first child element of that name, or an empty node.
  [[nodiscard]] XmlNode Child(std::string_view name) const;
  // A descendant by child names joined with "/", such as "Panel/Button".
  [[nodiscard]] XmlNode Path(std::string_view path) const;
  // Every child element, in document order.
  [[nodiscard]] std::vector<XmlNode> Children() const;
  // The element's text: its character data and CDATA sections joined, without markup.
  [[nodiscard]] std::string Text() const;
  [[nodiscard]] std::optional<std::string> Attribute(std::string_view name) const;
  // The 1-based line where the element starts; 0 for an empty node.
  [[nodiscard]] int Line() const;

 private:
  friend class XmlDocument;
  XmlNode(pugi::xml_node_struct* node, const std::vector<std::ptrdiff_t>* lineStarts)
      : node_(node), lineStarts_(lineStarts) {}
  pugi::xml_node_struct* node_ = nullptr;
  const std::vector<std::ptrdiff_t>* lineStarts_ = nullptr;  // owned by the document, stays put when it moves
};

struct XmlError {
  int line = 0;  // 1-based
  std::string reason;
};

class XmlDocument {
 public:
  // The document of a text; nothing when it is not well-formed XML, with the line and reason in `error`.
  static std::optional<XmlDocument> Parse(std::string_view text, XmlError* error = nullptr);

  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;
  ~XmlDocument();

  // The document's top element.
  [[nodiscard]] XmlNode Root() const;
  // The 1-based line of a byte offset in the text.
  [[nodiscard]] int LineOf(std::ptrdiff_t offset) const;

 private:
  struct Impl;
  XmlDocument();
  std::unique_ptr<Impl> impl_;
};

}  // namespace fh::engine
