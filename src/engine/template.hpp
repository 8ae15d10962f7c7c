// Layouts as data: one XML file for a view or panel under templates/, built from shared pieces under
// templates/pieces/, into a detached node tree. Nothing in the tree wakes until the caller adopts it.
//
//   Templates templates(assets);
//   templates.Register<UISetting>("UISetting");
//   std::unique_ptr<Node> panel = templates.Build("LoadItems/UISetting");
//
// Every fault (unknown element, attribute, class, sprite, sound, text id, piece or reference) is a
// TemplateError with the file and line it comes from. docs/templates.md describes the format.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.hpp"
#include "engine/controller.hpp"
#include "engine/node.hpp"
#include "engine/template_error.hpp"

namespace fh::engine {

using NodeFactory = std::function<std::unique_ptr<Node>()>;

// What the templates check against and look up; an unset hook lets every name through.
struct TemplateHooks {
  std::function<bool(std::string_view)> soundExists;          // a clip name, e.g. "button_taped"
  std::function<bool(int)> textExists;                        // a text id, e.g. 375
  std::function<std::optional<std::string>(int)> textLookup;  // the text shown for an id at build time
  std::function<bool(std::string_view)> artExists;            // unset: the art library is asked
};

class Templates {
 public:
  explicit Templates(Assets assets);
  ~Templates();
  Templates(const Templates&) = delete;
  Templates& operator=(const Templates&) = delete;

  // A node class for an element name (<UISetting>) or a class attribute (class="UISetting").
  void Register(std::string name, NodeFactory factory);
  template <class T>
  void Register(std::string name) {
    Register(std::move(name), [] { return std::make_unique<T>(); });
  }
  [[nodiscard]] bool IsRegistered(std::string_view name) const;
  // Each registered name with the class its factory makes ("WindmillSails" makes a Rotate).
  [[nodiscard]] std::vector<std::pair<std::string, std::string>> Classes() const;
  // The registered names that the templates built so far place, as elements or class attributes, and the
  // pieces they use; a piece built on its own (as CheckAll does) adds to neither.
  [[nodiscard]] const std::set<std::string, std::less<>>& Placed() const { return placed_; }
  [[nodiscard]] const std::set<std::string, std::less<>>& UsedPieces() const { return usedPieces_; }

  TemplateHooks hooks;

  // Builds "LoadItems/UISetting" from templates/LoadItems/UISetting.xml. Throws TemplateError.
  [[nodiscard]] std::unique_ptr<Node> Build(std::string_view name);
  template <class T>
  [[nodiscard]] std::unique_ptr<T> BuildAs(std::string_view name) {
    std::unique_ptr<Node> node = Build(name);
    if (!dynamic_cast<T*>(node.get()))
      throw TemplateError(FileOf(name), 1,
                          "the root is a " + ClassName(typeid(*node)) + ", not a " + ClassName(typeid(T)));
    return std::unique_ptr<T>(static_cast<T*>(node.release()));
  }

  // Every template under templates/ in every asset folder, by name ("ViewMapFarm", "pieces/button").
  [[nodiscard]] std::vector<std::string> List() const;
  // Builds every template (pieces too, with their own defaults) and returns each one's first fault.
  [[nodiscard]] std::vector<TemplateError> CheckAll();
  // Forgets the parsed files, so edited templates are read again.
  void Reload();
  // The game's screen changed: the files not used on the last two screens are forgotten, and read again (in
  // well under a millisecond) when a panel of theirs opens.
  void LeaveScreen();
  [[nodiscard]] std::size_t FilesParsed() const { return files_.size(); }

 private:
  struct File;
  struct Builder;
  const File& Load(std::string_view name, const File* from, int line);
  [[nodiscard]] std::string FileOf(std::string_view name) const;

  Assets assets_;
  std::map<std::string, NodeFactory, std::less<>> factories_;
  std::map<std::string, std::unique_ptr<File>, std::less<>> files_;
  std::set<std::string, std::less<>> placed_;
  std::set<std::string, std::less<>> usedPieces_;
  std::uint64_t screen_ = 0;  // screens left so far; each file notes the last one it was used on
  bool noting_ = true;
};

}  // namespace fh::engine
