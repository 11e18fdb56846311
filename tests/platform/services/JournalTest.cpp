/*
 * Checks that a file journal stays small under many writes, and that a write cut short by a file
 * size limit leaves the file as it was and still usable.
 */
#include <csignal>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/services/local/Journal.h"
#include "support/TempFolder.h"

namespace coil {
namespace {

namespace fs = std::filesystem;

std::uintmax_t FolderSize(const fs::path& folder) {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(folder)) total += entry.file_size();
    return total;
}

TEST(JournalTest, TheReportsStaySmallAndALineThatDoesNotFitLeavesNoTrace) {
    const TempFolder folder;
    const Journal journal = FileJournal(folder.path);
    const std::string line(1000, 'x');
    // Writes about 1 MB in all, so the limit below holds only if old lines are dropped.
    for (int count = 0; count < 1000; ++count) journal("crash-reports", line);
    EXPECT_LT(FolderSize(folder.path), 100u * 1024);

    const fs::path file = folder.path / "crash-reports.log";
    const std::uintmax_t before = fs::file_size(file);
    {
        // By default this signal ends the process; when it is ignored, a write past the limit
        // fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Room for 100 bytes lets a line of 1000 in only partly. The hard limit stays, so the soft
        // one can be raised again.
        const rlimit nearlyFull{before + 100, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
        journal("crash-reports", line);
        setrlimit(RLIMIT_FSIZE, &roomy);
    }
    EXPECT_EQ(fs::file_size(file), before);
    journal("crash-reports", "after");
    std::ifstream in(file);
    int lines = 0;
    for (std::string read; std::getline(in, read); ++lines) {
        EXPECT_TRUE(read.ends_with(' ' + line) || read.ends_with(" after")) << read.substr(0, 40);
    }
    EXPECT_GT(lines, 1);
}

}  // namespace
}  // namespace coil
