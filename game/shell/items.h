// The item catalogue: the 44 items in catalogue order with their captions. Every other
// name of an item (its three progress flags, its icon and picture, its handlers) is
// formed from the identifier here, so this list is the one place an item is declared.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace sk::game {

// X(identifier, caption, ...): the extra arguments are passed through, so that the
// progress schema can derive the per-item keys from this same list.
#define SK_ITEMS(X, ...)                                 \
  X(onyxkey, "Onyx Key", __VA_ARGS__)                    \
  X(mallet, "Mallet", __VA_ARGS__)                       \
  X(mask, "Mask", __VA_ARGS__)                           \
  X(goldfigurine, "Gold Figurine", __VA_ARGS__)          \
  X(umbrella, "Umbrella", __VA_ARGS__)                   \
  X(lanternone, "Lantern", __VA_ARGS__)                  \
  X(ornatekey, "Ornate Key", __VA_ARGS__)                \
  X(chainhook, "Chain Hook", __VA_ARGS__)                \
  X(citrine, "Citrine Crystal", __VA_ARGS__)             \
  X(bluebottle, "Bottle of Honor", __VA_ARGS__)          \
  X(redbottle, "Bottle of Strength", __VA_ARGS__)        \
  X(fortresskey, "Fortress Key", __VA_ARGS__)            \
  X(greenbottle, "Bottle of Spirit", __VA_ARGS__)        \
  X(redshard, "Shard of Strength", __VA_ARGS__)          \
  X(mushroomkey, "Mushroom Key", __VA_ARGS__)            \
  X(horn, "Horn", __VA_ARGS__)                           \
  X(knife, "Knife", __VA_ARGS__)                         \
  X(scarab, "Scarab", __VA_ARGS__)                       \
  X(charm, "Charm", __VA_ARGS__)                         \
  X(tomepage, "Tome Page", __VA_ARGS__)                  \
  X(egg, "Golden Egg", __VA_ARGS__)                      \
  X(bucket, "Bucket", __VA_ARGS__)                       \
  X(ring, "Captain's Ring", __VA_ARGS__)                 \
  X(spiritkey, "Spirit Key", __VA_ARGS__)                \
  X(tokenlife, "Token of Life", __VA_ARGS__)             \
  X(hammer, "Hammer", __VA_ARGS__)                       \
  X(talisman, "Talisman", __VA_ARGS__)                   \
  X(fossil, "Fossil", __VA_ARGS__)                       \
  X(rope, "Rope", __VA_ARGS__)                           \
  X(tokenwisdom, "Token of Wisdom", __VA_ARGS__)         \
  X(tokensolace, "Token of Solace", __VA_ARGS__)         \
  X(ladder, "Ladder", __VA_ARGS__)                       \
  X(relicmoon, "Moon Relic", __VA_ARGS__)                \
  X(relicearth, "Earth Relic", __VA_ARGS__)              \
  X(relicstar, "Star Relic", __VA_ARGS__)                \
  X(spiritshard, "Shard of Spirit", __VA_ARGS__)         \
  X(tokendevotion, "Token of Devotion", __VA_ARGS__)     \
  X(honorkey, "Honor Key", __VA_ARGS__)                  \
  X(lever, "Lever", __VA_ARGS__)                         \
  X(honorshard, "Honor Shard", __VA_ARGS__)              \
  X(templekey, "Temple Key", __VA_ARGS__)                \
  X(safekey, "Safe Key", __VA_ARGS__)                    \
  X(samuraisword, "Samurai Sword", __VA_ARGS__)          \
  X(lanterntwo, "Lantern", __VA_ARGS__)

enum class Item : int {
#define SK_ITEM_ENUM(id, caption, ...) id,
  SK_ITEMS(SK_ITEM_ENUM)
#undef SK_ITEM_ENUM
};

struct ItemInfo {
  std::string_view id;       // also the value a slot holds
  std::string_view icon;     // "images/<item>ui.png"
  std::string_view caption;  // translation key of the caption
};

inline constexpr std::array kItems = {
#define SK_ITEM_INFO(id, caption, ...) ItemInfo{#id, "images/" #id "ui.png", caption},
    SK_ITEMS(SK_ITEM_INFO)
#undef SK_ITEM_INFO
};

inline constexpr int kItemCount = static_cast<int>(kItems.size());
static_assert(kItemCount == 44);

constexpr const ItemInfo& info(Item i) { return kItems[static_cast<std::size_t>(i)]; }

// The item whose identifier this is; nullopt for "none" and for unknown names.
constexpr std::optional<Item> findItem(std::string_view id) {
  for (int i = 0; i < kItemCount; ++i)
    if (kItems[static_cast<std::size_t>(i)].id == id) return static_cast<Item>(i);
  return std::nullopt;
}

}  // namespace sk::game
