// Calls views make through a handle to a node that may be gone: each does nothing once the node is destroyed.
#pragma once
#include <string>
#include <utility>

#include "engine/handle.hpp"
#include "engine/node.hpp"

namespace fh::engine {

inline void Show(Node* node, bool on) {
  if (node) node->SetActive(on);
}

template <class T>
void Show(const Handle<T>& node, bool on) {
  if (T* n = node.Get()) n->SetActive(on);
}

// A text built in code, for a label or an input field.
template <class T>
void SetText(const Handle<T>& label, std::string text) {
  if (T* l = label.Get()) l->SetText(std::move(text));
}

}  // namespace fh::engine
