/*
 * Parses UTF-8 text into a pugixml tree and hands out light element views over it. Parse notes
 * where each line begins before it loads the tree, and a view carries a raw node pointer plus a
 * pointer to that table, so a node can turn its own byte offset into a line number. Tree and table
 * sit together on the heap behind the document's pointer. Lookups on an empty view give an empty
 * result, so calls can be chained and checked once at the end.
 */
#include "engine/xml.hpp"

#include <algorithm>
#include <pugixml.hpp>

namespace fh::engine {

struct XmlDocument::Impl {
  pugi::xml_document document;
  std::vector<std::ptrdiff_t> lineStarts{0};  // byte offset where each line begins
};

namespace {

pugi::xml_node Wrap(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

int LineAt(const std::vector<std::ptrdiff_t>& starts, std::ptrdiff_t offset) {
  if (offset < 0) return 1;
  // Counts the line starts at or before the offset: with starts {0, 5, 9}, offset 4 gives 1 and
  // offset 5 gives 2. The table must stay sorted and begin with 0.
  return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin());
}

}  // namespace

std::string_view XmlNode::Name() const { return node_ ? std::string_view(Wrap(node_).name()) : std::string_view(); }

XmlNode XmlNode::Child(std::string_view name) const {
  if (!node_) return {};
  for (pugi::xml_node child = Wrap(node_).first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element && name == child.name()) return {child.internal_object(), lineStarts_};
  }
  return {};
}

XmlNode XmlNode::Path(std::string_view path) const {
  XmlNode at = *this;
  // A missing step empties the view and ends the walk. An empty path returns this node itself.
  while (at && !path.empty()) {
    const std::size_t slash = path.find('/');
    at = at.Child(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

std::vector<XmlNode> XmlNode::Children() const {
  std::vector<XmlNode> out;
  if (!node_) return out;
  for (pugi::xml_node child = Wrap(node_).first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) out.push_back({child.internal_object(), lineStarts_});
  }
  return out;
}

std::string XmlNode::Text() const {
  std::string out;
  if (!node_) return out;
  for (pugi::xml_node child = Wrap(node_).first_child(); child; child = child.next_sibling()) {
    // Only direct children count; text inside nested elements is left out.
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
  }
  return out;
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  for (pugi::xml_attribute a = Wrap(node_).first_attribute(); a; a = a.next_attribute()) {
    if (name == a.name()) return std::string(a.value());
  }
  return std::nullopt;
}

int XmlNode::Line() const {
  if (!node_ || !lineStarts_) return 0;
  return LineAt(*lineStarts_, Wrap(node_).offset_debug());
}

// Impl is complete only in this source, so the members that create or destroy it have to be
// defined here.
XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, XmlError* error) {
  XmlDocument doc;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') doc.impl_->lineStarts.push_back(static_cast<std::ptrdiff_t>(i + 1));
  }
  const pugi::xml_parse_result result =
      doc.impl_->document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    if (error) *error = {doc.LineOf(result.offset), result.description()};
    return std::nullopt;
  }
  if (!doc.impl_->document.document_element()) {
    if (error) *error = {1, "no element"};
    return std::nullopt;
  }
  return doc;
}

XmlNode XmlDocument::Root() const { return {impl_->document.document_element().internal_object(), &impl_->lineStarts}; }

int XmlDocument::LineOf(std::ptrdiff_t offset) const { return LineAt(impl_->lineStarts, offset); }

}  // namespace fh::engine
