/*
 * Finds sprites by path in one shared Atlas and answers for their measures, texture and place on
 * the page. A Sprite keeps just a pointer to the data found, null where there was none, and its
 * getters stand in plain values for a null one.
 */
#include "engine/graphics/sprite.h"

#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/guard.h"
#include "engine/graphics/atlas_page.h"

namespace tuppence {
namespace {

struct Atlas {
  std::map<std::string, AtlasFolder, std::less<>> folders;

  // Makes the folder when it is first asked for. A std::map never moves its elements, so the
  // reference stays good as more are added.
  AtlasFolder& Folder(std::string_view folder) {
    auto found = folders.find(folder);
    if (found == folders.end()) found = folders.try_emplace(std::string(folder), folder).first;
    return found->second;
  }

  // "icon/coin" is looked up in folder "icon" under its whole name; a name without a slash serves
  // as its own folder.
  const SpriteData* Find(std::string_view name) { return Folder(name.substr(0, name.find('/'))).Find(name); }
};

const SpriteData& OrPlain(const SpriteData* data) {
  static const SpriteData kPlain;
  return data ? *data : kPlain;
}

}  // namespace

Sprite::Sprite(std::string_view name) : data_(Global<Atlas>().Find(name)) {
  if (!data_)
    ReportCaughtError("Sprite", std::runtime_error("there is no sprite '" + std::string(name) + "'"));
}

std::string_view Sprite::name() const { return OrPlain(data_).name; }

Vec2 Sprite::size() const { return OrPlain(data_).size; }

Vec4 Sprite::border() const { return OrPlain(data_).border; }

bool Sprite::opaqueInside() const { return !data_ || data_->opaqueInside; }

Handle<Texture> Sprite::texture() const { return data_ ? &data_->page->texture() : nullptr; }

Rect Sprite::uv() const { return OrPlain(data_).uv; }

void Sprite::Prepare(std::string_view folder) {
  for (AtlasPage& page : Global<Atlas>().Folder(folder).pages())
    Global<TexturesToPrepare>().Add(page.texture());
}

void Sprite::Prepare() const {
  if (data_) Global<TexturesToPrepare>().Add(data_->page->texture());
}

void Sprite::FitPagesToScreen() {
  for (auto& [name, folder] : Global<Atlas>().folders) folder.FitToScreen();
}

}  // namespace tuppence
