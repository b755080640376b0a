// Loading, repairing and resetting the progress keys in the store, all by walking the
// one table of progress.h. Leans on the engine's store (typed values, working copy).
#include "game/shell/progress.h"

#include <cstdint>
#include <variant>

#include "engine/store/store.h"
#include "engine/system/console.h"

namespace sk::game {

namespace {

constexpr std::array<std::string_view, kSlotCount> kSlotKeys = {
    "items[1]", "items[2]", "items[3]", "items[4]", "items[5]",
    "items[6]", "items[7]", "items[8]", "items[9]", "items[10]"};

constexpr auto kTable = [] {
  std::array<KeySpec, kProgressKeyCount> t{};
  for (int i = 0; i < kNumberKeyCount; ++i) t[static_cast<std::size_t>(i)] = kNumberKeys[static_cast<std::size_t>(i)];
  for (int k = 1; k <= kSlotCount; ++k) {
    KeySpec s;
    s.name = kSlotKeys[static_cast<std::size_t>(k - 1)];
    s.slot = k;
    t[static_cast<std::size_t>(kNumberKeyCount + k - 1)] = s;
  }
  return t;
}();
static_assert(kTable.size() == 339, "the store holds 339 progress keys");

std::string key(std::string_view name) { return std::string(name); }

const std::int64_t* asNumber(const std::optional<StoreValue>& v) {
  return v ? std::get_if<std::int64_t>(&*v) : nullptr;
}
const std::string* asText(const std::optional<StoreValue>& v) {
  return v ? std::get_if<std::string>(&*v) : nullptr;
}

std::string shown(const std::optional<StoreValue>& v) {
  if (!v) return "nothing";
  if (const auto* s = std::get_if<std::string>(&*v)) return "\"" + excerpt(*s) + "\"";
  return toString(*v);
}

void setNumber(Store& box, const KeySpec& s, int v) { box.set(key(s.name), std::int64_t{v}); }

// Items a dialogue or a puzzle hands over rather than a scene: given back, the dialogue
// goes back to the line that hands them over (the stone face's ninth), the mushroom is
// whole again with the knife that cuts it back on its desk, or they could never be had.
struct HandedOver {
  Item item;
  Key step;    // goes back to `before` when past it
  int before;
  std::optional<Item> tool;  // given back too when it was used up
};
constexpr HandedOver kHandedOver[] = {
    {Item::redshard, Key::diagstonetelvonus, 9, std::nullopt},
    {Item::fortresskey, Key::diagstonetelvonus, 9, std::nullopt},
    {Item::charm, Key::mushroomcut, 0, Item::knife},
};

void giveBack(Store& box, Item item) {
  setNumber(box, keySpec(itemKey(item, ItemFlag::pickup)), 0);
  setNumber(box, keySpec(itemKey(item, ItemFlag::remove)), 0);
  for (const HandedOver& h : kHandedOver) {
    const KeySpec& step = keySpec(h.step);
    if (h.item != item || *asNumber(box.get(key(step.name))) <= h.before) continue;
    setNumber(box, step, h.before);
    if (h.tool && *asNumber(box.get(key(keySpec(itemKey(*h.tool, ItemFlag::pickup)).name))) == 0)
      setNumber(box, keySpec(itemKey(*h.tool, ItemFlag::remove)), 0);
  }
}

// Resets one number key that holds a value of the wrong type or out of range.
bool repairNumber(Store& box, Console& console, const KeySpec& s) {
  auto v = box.get(key(s.name));
  const std::int64_t* n = asNumber(v);
  if (n && *n >= s.lo && *n <= s.hi) return false;
  std::string why = n ? "outside " + std::to_string(s.lo) + ".." + std::to_string(s.hi)
                      : "not a whole number";
  console.line("settings: \"" + key(s.name) + "\" held " + shown(v) + ", " + why +
               "; reset to " + std::to_string(s.def));
  setNumber(box, s, s.def);
  return true;
}

}  // namespace

int Slots::find(std::string_view id) const {
  for (int k = 1; k <= kSlotCount; ++k)
    if ((*this)[k] == id) return k;
  return 0;
}

std::span<const KeySpec> progressdefaults() { return kTable; }

std::string_view slotKey(int k) { return kSlotKeys.at(static_cast<std::size_t>(k - 1)); }

const KeySpec* findKey(std::string_view name) {
  for (const KeySpec& s : kTable)
    if (s.name == name) return &s;
  return nullptr;
}

int repairStore(Store& box, Console& console) {
  for (const KeySpec& s : kTable) {
    if (s.isSlot())
      box.setIfAbsent(key(s.name), std::string(kNoItem));
    else
      box.setIfAbsent(key(s.name), std::int64_t{s.def});
  }

  int repaired = 0;
  for (const KeySpec& s : kTable)
    if (!s.isSlot() && repairNumber(box, console, s)) ++repaired;

  // Slots: a known item, each in one slot at most.
  std::array<std::string, kSlotCount + 1> held;
  for (int k = 1; k <= kSlotCount; ++k) {
    const KeySpec& s = kTable[static_cast<std::size_t>(kNumberKeyCount + k - 1)];
    auto v = box.get(key(s.name));
    const std::string* text = asText(v);
    std::string why;
    if (!text)
      why = "not an item";
    else if (*text != kNoItem && !findItem(*text))
      why = "not an item";
    else if (*text != kNoItem) {
      for (int j = 1; j < k; ++j)
        if (held[static_cast<std::size_t>(j)] == *text) why = "again (also in items[" + std::to_string(j) + "])";
    }
    if (why.empty()) {
      held[static_cast<std::size_t>(k)] = *text;
      continue;
    }
    console.line("settings: \"" + key(s.name) + "\" held " + shown(v) + ", " + why + "; emptied");
    box.set(key(s.name), std::string(kNoItem));
    held[static_cast<std::size_t>(k)] = std::string(kNoItem);
    ++repaired;
  }

  // An item is held exactly while a slot holds it; a held item has left its scene. A
  // held item no slot holds goes into the lowest free slot, so nothing held is lost;
  // only with every slot taken (a damaged file) is it put back where it can be had.
  for (int i = 0; i < kItemCount; ++i) {
    const Item item = static_cast<Item>(i);
    const std::string id(info(item).id);
    int slot = 0;
    for (int k = 1; k <= kSlotCount && !slot; ++k)
      if (held[static_cast<std::size_t>(k)] == id) slot = k;
    const KeySpec& pickup = keySpec(itemKey(item, ItemFlag::pickup));
    const KeySpec& remove = keySpec(itemKey(item, ItemFlag::remove));
    const bool claimed = *asNumber(box.get(key(pickup.name))) == 1;
    if (!slot && claimed) {
      for (int k = 1; k <= kSlotCount && !slot; ++k)
        if (held[static_cast<std::size_t>(k)] == kNoItem) slot = k;
      if (slot) {
        held[static_cast<std::size_t>(slot)] = id;
        box.set(key(slotKey(slot)), id);
        console.line("settings: \"" + key(pickup.name) + "\" was 1 while no slot held \"" + id +
                     "\"; put it into items[" + std::to_string(slot) + "]");
      } else {
        giveBack(box, item);
        console.line("settings: \"" + key(pickup.name) + "\" was 1 while no slot held \"" + id +
                     "\" and every slot is taken; \"" + id + "\" is put back where it was found");
      }
      ++repaired;
    } else if (slot && !claimed) {
      console.line("settings: \"" + key(pickup.name) + "\" was 0 while items[" + std::to_string(slot) +
                   "] holds \"" + id + "\"; set to 1");
      setNumber(box, pickup, 1);
      ++repaired;
    }
    if (slot && *asNumber(box.get(key(remove.name))) == 0) {
      console.line("settings: \"" + key(remove.name) + "\" was 0 while items[" +
                   std::to_string(slot) + "] holds \"" + id + "\"; set to 1");
      setNumber(box, remove, 1);
      ++repaired;
    }
  }
  return repaired;
}

void writeDefaults(Store& box) {
  for (const KeySpec& s : kTable) {
    if (s.isSlot())
      box.set(key(s.name), std::string(kNoItem));
    else
      setNumber(box, s, s.def);
  }
}

void copyFromStore(const Store& box, Progress& p) {
  for (const KeySpec& s : kTable) {
    auto v = box.get(key(s.name));
    if (s.isSlot()) {
      const std::string* text = asText(v);
      p.items[s.slot] = text ? *text : std::string(kNoItem);
    } else {
      const std::int64_t* n = asNumber(v);
      p.*s.field = n ? static_cast<int>(*n) : s.def;
    }
  }
}

std::optional<std::string> progressValue(const Progress& p, std::string_view name) {
  const KeySpec* s = findKey(name);
  if (!s) return std::nullopt;
  if (s->isSlot()) return p.items[s->slot];
  return std::to_string(p.*s->field);
}

}  // namespace sk::game
