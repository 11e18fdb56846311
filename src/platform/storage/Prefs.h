#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Current.h"
#include "platform/core/Error.h"
#include "platform/storage/PrefStore.h"

namespace coil {

// The player's saved values, by case-sensitive key. Reads come from memory, and what a frame changes is
// committed at its end. A value of the wrong type reads as the fallback.
class Prefs : public Current<Prefs> {
public:
    explicit Prefs(std::shared_ptr<PrefStore> store);

    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteAll();

    // False from a write that fails until one goes through again, as when the disk is full.
    static bool IsSaving() { return !Instance().failing; }
    // False while a damaged save would have no copy to go back to, as on a nearly full disk.
    static bool HasSpareCopy() { return Instance().store->HasSpareCopy(); }

    // Makes this frame's commit survive a power cut too, moments later.
    static void Save() { Instance().flushDue = true; }

    // Ends a frame. A write that fails is reported, and tried again a little later.
    void Commit();
    // Commits and flushes at once, for a pause or a quit.
    void SaveNow();

private:
    template <class T>
    const T* Find(std::string_view key) const;
    template <class T, class Given>
    void Set(std::string_view key, Given value);
    void Fail(const Error& failure);

    std::shared_ptr<PrefStore> store;
    PrefStore::Table table;
    std::vector<const PrefStore::Table::value_type*> changes;
    bool wipeDue = false;
    bool flushDue = false;
    bool failing = false;
    int framesUntilRetry = 0;
};

}  // namespace coil
