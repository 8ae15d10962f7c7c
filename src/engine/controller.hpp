// A node class that a template instantiates by name and that takes its named children by reference.
//
//   class UISetting : public Controller {
//     void OnBind() override { close_ = Bind<Button>("Frame/ButtonClose").HandleAs<Button>(); }
//   };
//
// Bind fails with the template's file and line when the child is missing or of another kind, so a broken
// layout is caught when the template is built (and by the check that builds every template). So does any
// other lookup made while binding that finds nothing, unless it asks through Optional.
#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/node.hpp"
#include "engine/template_error.hpp"

namespace fh::engine {

struct TemplateSource {
  std::string file;
  int line = 0;
};

// A readable name of a node's class ("fh::engine::Button" becomes "Button").
[[nodiscard]] std::string ClassName(const std::type_info& type);

class Controller : public Node {
 public:
  using Node::Node;

  [[nodiscard]] const TemplateSource& Source() const { return source_; }
  void SetSource(TemplateSource source) { source_ = std::move(source); }

  // The node at "Name" or "Path/Name" below this one, which must be a T.
  template <class T>
  T& Bind(std::string_view path) const {
    Node* node = Find(path);
    if (!node) Fail("'" + std::string(path) + "' is missing (needed by " + ClassName(typeid(*this)) + ")");
    T* typed = dynamic_cast<T*>(node);
    if (!typed)
      Fail("'" + std::string(path) + "' is a " + ClassName(typeid(*node)) + ", not a " + ClassName(typeid(T)) +
           " (needed by " + ClassName(typeid(*this)) + ")");
    return *typed;
  }

  // The node at "Name" or "Path/Name" when the layout has it (a part the layout may leave out): null when
  // absent or of another kind. Every other lookup made while binding must find its node.
  template <class T = Node>
  T* Optional(std::string_view path) const {
    return dynamic_cast<T*>(FindPath(path));
  }
  // The same for the first node of that name anywhere below.
  template <class T = Node>
  T* OptionalDeep(std::string_view name) const {
    return dynamic_cast<T*>(FindDeepName(name));
  }

  // Runs once the template holding this node is built, before the tree joins the scene: take references here.
  virtual void OnBind() {}

 private:
  [[noreturn]] void Fail(const std::string& message) const;

  TemplateSource source_;
};

}  // namespace fh::engine
