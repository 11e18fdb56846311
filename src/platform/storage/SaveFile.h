#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/storage/PrefStore.h"

namespace coil {

class Database;

// The store on disk: save.db in a folder. A damaged file is set aside, and the game goes on from the
// copy made at the last good start.
class SaveFile : public PrefStore {
public:
    // Throws an `Error` when the file can be neither read nor made.
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile() override;

    Table Load() override;
    void Commit(bool wipeFirst, Changes changes) override;
    void Flush() override;
    void StartAfresh(Changes all) override;

private:
    static const char* TableSql();
    static void WriteRows(Database& database, Changes rows);
    static bool HasLostPartOfAPage(const std::filesystem::path& file);

    bool OpenIfSound();
    bool HasTheGamesTable();
    bool KeepsWhatIsWritten();
    void Recover() const;
    void FinishRestoring(std::string_view outcome = "the game goes on from its last good copy") const;
    void RemoveHalfAFreshSave() const;
    void SetAsideTheSave(std::string_view outcome) const;
    // Moves what there is of an entry with each of these endings to the first name for a damaged save
    // that is free with all of them, and says what was kept.
    std::string SetAside(const std::filesystem::path& entry, std::span<const char* const> endings) const;
    void Reopen();
    void MakeWritable();
    void Write(bool wipeFirst, Changes changes);
    void BackUp();

    std::filesystem::path file;
    std::filesystem::path backup;
    // The copy, or a new save made in play, while it is taking the place of a damaged save.
    std::filesystem::path restoring;
    std::unique_ptr<Database> database;
    bool writable = false;
    bool isHalfSetAside = false;
    bool hasStartedAfresh = false;
};

}  // namespace coil
