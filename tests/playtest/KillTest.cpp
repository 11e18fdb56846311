/*
 * Kills a running game with SIGKILL and checks that its save on disk is one that the game really
 * had. A forked child plays on a save folder and reports how far it is through shared memory,
 * while the parent picks the moment to kill it. The parent then replays the same seed in memory
 * for the same number of steps and compares the stored tables. This works only as long as a game
 * is fully determined by its seed, its settings and its starting table.
 */
#include <atomic>
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "platform/storage/DataFolder.h"
#include "platform/storage/SaveFile.h"
#include "playtest/SoakTest.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/run/Playtest.h"
#include "support/TempFolder.h"

namespace coil::playtest {
namespace {

namespace fs = std::filesystem;
using Table = PrefStore::Table;

const Playtest::Settings kSettings{.fps = 30, .videos = true};
constexpr int kKillsPerInstall = 20;
constexpr int kWriteMicroseconds = 80;
constexpr int kMostSteps = 8000;

// Opening a save tidies it up, and the next game is to find it as the killed one left it.
Table ReadCopyOf(const fs::path& folder) {
    // The load works on a throwaway copy, so whatever it tidies up leaves the real folder as it
    // was.
    const TempFolder copy;
    fs::copy(folder, copy.path);
    return SaveFile(copy.path).Load();
}

std::shared_ptr<MemoryStore> StoreWith(const Table& table) {
    const auto store = std::make_shared<MemoryStore>();
    store->table = table;
    return store;
}

// A sleep would last longer than a whole write.
void BusyWait(std::chrono::microseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) continue;
}

// How far the other process has got.
struct Progress {
    // Counts finished steps only, so at 40 the game is in its forty-first step or just past it.
    std::atomic<int> steps;
    std::atomic<size_t> keysBeingWritten;
};

struct WatchedSaveFile : SaveFile {
    WatchedSaveFile(const fs::path& folder, Progress& progress) : SaveFile(folder), progress(progress) {}
    void Commit(const Table& all, bool wipeFirst, Changes changes) override {
        // Set before the write and cleared after it, so a count above zero in a dead game means
        // that it died inside Commit.
        progress.keysBeingWritten = changes.size();
        SaveFile::Commit(all, wipeFirst, changes);
        progress.keysBeingWritten = 0;
    }

    Progress& progress;
};

class LongKillTest : public SoakTest {
protected:
    ~LongKillTest() override { munmap(&progress, sizeof progress); }

    // Runs in the child and must never return, or the child would carry on with the parent's
    // tests. _exit also skips the exit handlers that it inherited from the parent.
    [[noreturn]] void PlayForever(const fs::path& path, std::uint64_t seed) try {
        // The kernel kills the child when the parent dies, so an aborted test leaves no game
        // playing on.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const DataFolder folder(path);
        Playtest playtest({.seed = seed, .store = std::make_shared<WatchedSaveFile>(path, progress)},
                          kSettings);
        // A test failure recorded in the child is invisible to the parent. The child therefore
        // stops at the first logged error, and the parent notices that it is gone.
        for (Monkey monkey(playtest, seed); Log::ErrorCount() == 0; ++progress.steps) monkey.Step();
        _exit(EXIT_FAILURE);
    } catch (const std::exception& failure) {
        Log::Print(Log::Level::Error, failure.what());
        _exit(EXIT_FAILURE);
    }

    // Of five kills, one is aimed at the launch, two at any moment, and two at a write that could tear.
    void PlayAndKill(const fs::path& folder, std::uint64_t seed) {
        // Reset before the fork, as the child starts counting at once and a later reset could wipe
        // its steps.
        progress.steps = 0;
        progress.keysBeingWritten = 0;
        const pid_t game = fork();
        if (game == 0) PlayForever(folder, seed);
        ASSERT_GT(game, 0);

        int status = 0;
        // With WNOHANG, waitpid returns 0 while the child runs, and its pid once it has ended by
        // itself.
        const auto isAlive = [&] { return waitpid(game, &status, WNOHANG) == 0; };
        const int aim = random.Below(5);
        // Aim 0 waits for no steps: the loop below sleeps once, for under 8 ms, and the kill
        // follows. Aims 3 and 4 go on to wait for a commit of at least two changes.
        const int steps = aim == 0 ? 0 : random.Below(kMostSteps);
        do {
            std::this_thread::sleep_for(std::chrono::microseconds(random.Below(8000)));
            ASSERT_TRUE(isAlive());
        } while (progress.steps < steps);
        while (aim > 2 && progress.keysBeingWritten < 2) ASSERT_TRUE(isAlive());
        // A delay of 0 to 79 microseconds moves the kill to a different point of the write each
        // time.
        BusyWait(std::chrono::microseconds(random.Below(kWriteMicroseconds)));
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        // A game that crashed or exited just before the signal would show another status here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    // The same game again, in memory: what was stored after the last step that the killed game finished,
    // and after the one that it was in.
    std::array<Table, 2> Replay(const Table& start, std::uint64_t seed) {
        const auto store = StoreWith(start);
        Playtest playtest({.seed = seed, .store = store}, kSettings);
        Monkey monkey(playtest, seed);
        // After 40 counted steps, "finished" is the store after step 40 and the second table the
        // store after step 41. The killed game cannot have got further, because it counts a step
        // before it begins the next.
        for (int step = 0; step < progress.steps; ++step) monkey.Step();
        const Table finished = store->table;
        monkey.Step();
        return {finished, store->table};
    }

    static void FinishLevel(const Table& table) {
        // Plays on a copy in memory, so the folder stays as the kill left it for the next round.
        Playtest playtest({.store = StoreWith(table)}, kSettings);
        while (playtest.LevelsCompleted() < 1) playtest.PlayFrame();
    }

    RandomStream random{static_cast<std::uint64_t>(Seed())};
    // The mapping is shared, so what the child writes after the fork is seen by the parent.
    // Ordinary members would be copied instead, and the parent's would stay at zero.
    Progress& progress = *new (
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
};

TEST_F(LongKillTest, AKilledGameLosesAtMostTheFrameItWasInAndPlaysOn) {
    std::optional<TempFolder> folder;
    int atLaunch = 0;
    int inWrite = 0;
    const int kills = Rounds(6);
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        // Twenty kills in a row hit the same folder, so later games start from a save that has
        // already been through several kills.
        if (round % kKillsPerInstall == 0) folder.emplace();
        const std::uint64_t seed = Seed() * 1000 + round;
        // Taken before the game starts, since the replay has to begin from the same table as the
        // killed game.
        const Table start = ReadCopyOf(folder->path);
        // An ASSERT leaves only the function it stands in, so a failure in there has to be passed
        // on to end the test.
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(folder->path, seed));
        atLaunch += progress.steps == 0;
        inWrite += progress.keysBeingWritten > 0;

        const Table saved = ReadCopyOf(folder->path);
        const auto [finished, next] = Replay(start, seed);
        ASSERT_TRUE(saved == finished || saved == next) << "after step " << progress.steps;
        // Loading in ReadCopyOf logs in this process, so its warnings are collected here. The
        // child's warnings stay in the child.
        ASSERT_EQ(warnings.find("damaged"), warnings.npos);
        FinishLevel(saved);
    }
    fmt::print("{} kills, {} of them in the launch and {} in a write\n", kills, atLaunch, inWrite);
}

}  // namespace
}  // namespace coil::playtest
