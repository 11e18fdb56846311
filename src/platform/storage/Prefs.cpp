/*
 * Answers reads from a table loaded once, and collects writes in it until `Commit` hands the
 * changed entries to the store. What a throwing store did not take stays pending, and is tried
 * again after a countdown.
 */
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Error.h"

namespace coil {
namespace {

constexpr int kFramesBetweenRetries = 60;

}  // namespace

Prefs::Prefs(std::shared_ptr<PrefStore> store) : store(std::move(store)), table(this->store->Load()) {}

template <class T>
const T* Prefs::Find(std::string_view key) const {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T, class Given>
void Prefs::Set(std::string_view key, Given value) {
    // Int 1 over int 1 writes nothing, but float 1 over int 1 does, as the held type differs.
    if (const T* old = Find<T>(key); old && *old == value) return;
    auto entry = table.find(key);
    if (entry == table.end()) entry = table.try_emplace(std::string(key)).first;
    entry->second = T(value);
    // Map entries stay put as others are added, so the pointer holds until the commit. A key set
    // twice is listed once, with its last value.
    if (std::ranges::find(changes, &*entry) == changes.end()) changes.push_back(&*entry);
}

bool Prefs::Has(std::string_view key) {
    return Instance().table.contains(key);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Instance().Find<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const float* value = Instance().Find<float>(key);
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Instance().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Instance().Set<int>(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Instance().Set<float>(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Instance().Set<std::string>(key, value);
}

void Prefs::DeleteAll() {
    Prefs& prefs = Instance();
    // These pointers lead into the table, so they must go with its entries.
    prefs.changes.clear();
    prefs.table.clear();
    prefs.wipeDue = true;
}

void Prefs::Commit() {
    // After a failure, 59 calls return here and the 60th tries. From the 0 of `SaveNow` the count
    // drops to -1, which tries at once.
    if (failing && --framesUntilRetry > 0) return;
    try {
        if (wipeDue || !changes.empty()) store->Commit(table, wipeDue, changes);
        // Reached only once the store has taken the changes: if the flush then throws, just the
        // flush is still due.
        changes.clear();
        wipeDue = false;
        if (flushDue) store->Flush();
        flushDue = false;
        if (std::exchange(failing, false)) Log::Info("Progress is being saved again");
    } catch (const Error& failure) {
        Fail(failure);
    }
}

void Prefs::Fail(const Error& failure) {
    // Only the first failure in a row is logged.
    if (!std::exchange(failing, true)) {
        Log::Warning("Progress is not being saved for now: {}", failure.what());
    }
    framesUntilRetry = kFramesBetweenRetries;
}

void Prefs::SaveNow() {
    flushDue = true;
    framesUntilRetry = 0;
    Commit();
}

}  // namespace coil
