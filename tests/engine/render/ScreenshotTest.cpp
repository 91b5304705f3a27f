#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "PngProbe.h"

extern char** environ;

namespace {

constexpr int FIRST_DISPLAY = 97;
constexpr int DISPLAYS_TRIED = 16;

/// A virtual X server started for the test when no display is set, stopped at the end.
class VirtualDisplay {
 public:
  /// The display to use (the one set, else a started Xvfb), or none when no X server can run.
  std::optional<std::string> Open() {
    if (const char* display = std::getenv("DISPLAY"); display && *display) return std::string(display);
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return std::nullopt;
    // Test processes run side by side: each starts from a number of its own, so two of them do
    // not race for one display.
    for (int i = 0; i < DISPLAYS_TRIED; ++i) {
      const int n = FIRST_DISPLAY + (getpid() + i) % DISPLAYS_TRIED;
      if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;  // taken
      if (Start(n)) return ":" + std::to_string(n);
    }
    return std::nullopt;
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

 private:
  bool Start(int n) {
    std::string display = ":" + std::to_string(n);
    const char* argv[] = {"Xvfb", display.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    int failed = posix_spawnp(&pid_, "Xvfb", &quiet, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed) return false;
    auto socket = "/tmp/.X11-unix/X" + std::to_string(n);
    for (int waited = 0; waited < 100; ++waited) {
      // The socket may be another server's: ours must still be running.
      if (std::filesystem::exists(socket)) return waitpid(pid_, nullptr, WNOHANG) == 0;
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;  // it gave up (display taken, no rights)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (waitpid(pid_, nullptr, WNOHANG) == 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    return false;
  }
  pid_t pid_ = -1;
};

/// The shell command that runs the game on the display with the environment and arguments.
/// The desktop libraries behind a real window (D-Bus, the GL driver) keep a few allocations
/// until the process ends; a sanitizer build would count them as leaks of the game.
std::string InWindow(const std::string& display, const std::string& environment, const std::string& arguments) {
  return "DISPLAY=" + display + " " + environment +
         " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" '" TILTBLADE_BINARY "' " + arguments +
         " >/dev/null 2>&1";
}

/// A screenshot of the scene after that many frames: taken, written and not blank.
void ExpectAShotThatIsNotBlank(const std::string& environment, const std::string& scene, int frames) {
  if (!test::PngProbe::Available()) GTEST_SKIP() << "ImageMagick is not installed; cannot read the screenshot";
  VirtualDisplay x;
  std::optional<std::string> display = x.Open();
  if (!display) GTEST_SKIP() << "no X server could be started (install xvfb to run this test)";
  auto folder = std::filesystem::temp_directory_path() / ("tiltblade-screenshot-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  auto shot = folder / "shot.png";
  std::string command = InWindow(*display, environment,
                                 "--screenshot '" + shot.string() + "' --scene " + scene + " --frames " +
                                     std::to_string(frames) + " --seed 1 --data-dir '" + folder.string() + "'");
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status)) << "ended by a signal: " << command;
  EXPECT_EQ(WEXITSTATUS(status), 0) << command;
  EXPECT_TRUE(std::filesystem::exists(shot));
  // Flat colours alone would give a handful; anti-aliased sprites and text give many.
  if (std::filesystem::exists(shot)) {
    EXPECT_GT(test::PngProbe::DistinctColours(shot), 200);
  }
  std::filesystem::remove_all(folder);
}

TEST(ScreenshotTest, TheSandboxSceneInARealWindowIsNotBlank) { ExpectAShotThatIsNotBlank("", "Sandbox", 120); }

// Where SDL's software renderer draws (as when no accelerated one can be made), a fight shows
// whole: its hills and sky are larger than the window, its fighters turn.
TEST(ScreenshotTest, AFightDrawnInSoftwareIsNotBlank) {
  ExpectAShotThatIsNotBlank("SDL_RENDER_DRIVER=software", "Hills", 800);
}

TEST(ScreenshotTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  VirtualDisplay x;
  std::optional<std::string> display = x.Open();
  if (!display) GTEST_SKIP() << "no X server could be started (install xvfb to run this test)";
  auto folder = std::filesystem::temp_directory_path() / ("tiltblade-screenshot-limit-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // A file-size limit of 16 blocks: the picture is cut off part way, as on a full disk.
  std::string command =
      "ulimit -f 16; " + InWindow(*display, "",
                                  "--screenshot '" + (folder / "shot.png").string() +
                                      "' --scene Sandbox --frames 5 --data-dir '" + folder.string() + "'");
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status)) << "ended by a signal: " << command;
  EXPECT_EQ(WEXITSTATUS(status), 1) << command;
  std::filesystem::remove_all(folder);
}

}  // namespace
