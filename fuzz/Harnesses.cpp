/*
 * Feeds arbitrary bytes to the program's loaders and parsers, with one harness for each kind of
 * input, found by name in a table. Input may be refused through an error result or a DataError; a
 * failed round trip aborts the process, so that it shows as a crash. The scratch folder and the
 * engine are made on first use and then kept from one input to the next, until Finish releases
 * them. Harnesses therefore overwrite or clear their own files before reading them.
 */
#include "Harnesses.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string_view>

#include "app/CommandLine.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Replay.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "online/Lockstep.h"
#include "online/OnlineMessage.h"
#include "progression/TimedReward.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// Takes the length from size, so zero bytes inside the input are kept.
std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

/// Where scratch folders go: the one TMPDIR names, else the machine's memory folder when it has
/// one. The store syncs its file at every write; on a disk those syncs were two thirds of a run.
fs::path ScratchParent() {
  std::error_code ec;
  // The error code overload makes a machine without this folder fall through to the usual one
  // instead of throwing.
  if (std::getenv("TMPDIR") == nullptr && fs::is_directory("/dev/shm", ec)) return "/dev/shm";
  return fs::temp_directory_path();
}

/// A private folder for one fuzzing process, removed when it ends.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (ScratchParent() / "tiltblade-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) root_ = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

/// What the harnesses share within one process: a scratch folder, and one headless engine over
/// a copy of the shipped data (assets linked), booted once. Every content harness writes its
/// input into that copy and loads it.
struct Shared {
  Scratch folder;
  // Declared after the folder so that it is destroyed first, while its content still exists.
  std::unique_ptr<eng::Engine> engine;
};

// Held by pointer, so that Finish can destroy the state before the process's static objects go.
std::unique_ptr<Shared>& SharedState() {
  static std::unique_ptr<Shared> shared;
  return shared;
}

Scratch& Folder() {
  if (!SharedState()) SharedState() = std::make_unique<Shared>();
  return SharedState()->folder;
}

eng::Engine& ContentEngine() {
  // Creates the shared state if need be; the reference taken on the next line needs it to exist.
  Folder();
  std::unique_ptr<eng::Engine>& engine = SharedState()->engine;
  if (engine) return *engine;
  eng::SetLogQuiet(true);
  const fs::path source = TILTBLADE_SOURCE_DIR;
  const fs::path content = Folder().Root() / "content";
  fs::create_directories(content);
  // The data is copied because harnesses write into it; the assets are only read through the link,
  // which spares a copy for each process.
  fs::copy(source / "data", content / "data", fs::copy_options::recursive);
  fs::create_directory_symlink(source / "assets", content / "assets");
  eng::EngineOptions options;
  options.headless = true;
  options.memoryPrefs = true;
  options.contentRoot = content;
  options.seed = 1;
  engine = std::make_unique<eng::Engine>(options);
  engine->Boot();
  return *engine;
}

// The temporary stream closes at the end of the statement, so the whole input is on disk before a
// caller loads it. Truncating leaves nothing of a longer earlier input.
void WriteContent(const std::string& relative, const std::uint8_t* data, std::size_t size) {
  std::ofstream(ContentEngine().content().Root() / relative, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

/// Writes a replay and reads it back: whatever it holds must come back as a replay.
void RoundTrip(const eng::Replay& replay) {
  const fs::path file = Folder().Root() / "written.json";
  std::string error;
  // A replay that cannot be saved is no finding; one that was saved but does not load is.
  if (!replay.Save(file, error)) return;
  if (!eng::Replay::Load(file, error)) std::abort();
}

/// Loads a scene and plays a frame of it; bad data must end as a data error.
void LoadAndPlay(const std::string& scene) {
  eng::Engine& engine = ContentEngine();
  // Only DataError is caught. Another exception type leaves the harness and counts as a failure.
  try {
    engine.LoadSceneNow(scene);
    engine.Frame();
  } catch (const eng::DataError&) {
  }
}

}  // namespace

void SceneJson(const std::uint8_t* data, std::size_t size) {
  WriteContent("data/scenes/Fuzz.json", data, size);
  LoadAndPlay("Fuzz");
}

void TemplateJson(const std::uint8_t* data, std::size_t size) {
  WriteContent("data/templates/fuzz.json", data, size);
  // a fresh cache for each input
  eng::TemplateLibrary library(ContentEngine().content(), ContentEngine().templates().Checks());
  try {
    library.Load("fuzz");
  } catch (const eng::DataError&) {
  }
}

void CatalogueJson(const std::uint8_t* data, std::size_t size) {
  // The same catalogue is read as weapons and as suits, so one input exercises both managers.
  static const std::string SCENE = R"([{"name": "Catalogues", "components": [
    {"type": "WeaponManager", "fields": {"allWeapons": "catalogue:fuzz"}},
    {"type": "SuitManager", "fields": {"allSuits": "catalogue:fuzz"}}]}])";
  WriteContent("data/catalogue/fuzz.json", data, size);
  WriteContent("data/scenes/FuzzCatalogue.json", reinterpret_cast<const std::uint8_t*>(SCENE.data()), SCENE.size());
  LoadAndPlay("FuzzCatalogue");
}

void InputScript(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto script = eng::InputScript::Parse(Text(data, size), "fuzz", error);
  if (!script) return;
  eng::Input input;
  const auto noButtons = [](const std::string&) { return std::optional<eng::Vec2>(); };
  // The cap keeps a script with a huge last frame from stalling the run: at most frames 0 to 1000
  // are fed, 1001 in all.
  for (std::int64_t frame = 0; frame <= std::min<std::int64_t>(script->LastFrame(), 1000); ++frame) {
    script->Feed(frame, input, noButtons, error);
    input.EndFrame();
  }
}

void CommandLine(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  std::string arg;
  // A zero byte or a newline ends an argument, so "a\nb" gives "a" and "b".
  for (const char c : Text(data, size)) {
    if (c == '\0' || c == '\n') {
      args.push_back(std::move(arg));
      arg.clear();
    } else {
      arg += c;
    }
  }
  // The last argument has no terminator. Empty input thus still gives one empty argument.
  args.push_back(arg);
  std::string error;
  (void)::CommandLine::Parse(args, error);
}

void NtpReply(const std::uint8_t* data, std::size_t size) {
  (void)TimedReward::ReadReply(std::vector<std::uint8_t>(data, data + size), TimeServer{"127.0.0.1", 123});
}

void OnlinePacket(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  auto message = online::ParseMessage(bytes);
  if (!message) return;
  const auto written = online::Encode(*message);
  // Each accepted packet must have exactly one encoding: writing the message again has to give the
  // same bytes. Passing both ends makes a difference in length count too.
  if (!std::equal(written.begin(), written.end(), bytes.begin(), bytes.end())) std::abort();
  if (const auto* inputs = std::get_if<online::Inputs>(&*message)) {
    Lockstep lockstep(1, 2);
    // Inputs that parsed are also given to a lockstep, which then advances for as long as it
    // reports itself ready.
    lockstep.Heard(*inputs);
    while (lockstep.Ready()) lockstep.Advance();
  }
}

// Plants rows directly through SQLite, with types and values that need not agree, then reads and
// changes them through Prefs and sends the result through a replay.
void PrefsValues(const std::uint8_t* data, std::size_t size) {
  // Lines of "key<TAB>type<TAB>value"; a value of "#number" is stored as that number.
  const fs::path folder = Folder().Root() / "prefs";
  // Starts from an empty store, so that no key of an earlier input remains.
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::vector<std::string> keys;
  {
    // Opening the store once creates the file and its table; the scope closes it before the direct
    // connection opens.
    eng::Prefs create;
    create.Open(folder);
  }
  sqlite3* connection = nullptr;
  sqlite3_open((folder / eng::Prefs::FILE_NAME).c_str(), &connection);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(connection, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
  std::string_view text(reinterpret_cast<const char*>(data), size);
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack its newline, so the step past it is limited to what is left.
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    // Without a first tab the second search starts at npos and finds nothing, so the line is
    // skipped below. "a<TAB>int<TAB>#5" has tabs at 1 and 5: key "a", type "int", and the number 5
    // stored.
    const std::size_t tab = line.find('\t'), second = line.find('\t', tab == line.npos ? tab : tab + 1);
    if (second == line.npos) continue;
    const std::string key(line.substr(0, tab)), type(line.substr(tab + 1, second - tab - 1));
    const std::string value(line.substr(second + 1));
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, type.data(), static_cast<int>(type.size()), SQLITE_TRANSIENT);
    // Text after the # that is no number is stored as 0.
    if (value.starts_with("#")) sqlite3_bind_double(insert, 3, std::strtod(value.c_str() + 1, nullptr));
    else sqlite3_bind_text(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    sqlite3_step(insert);
    // Makes the statement ready for the next row, whether or not this one was accepted.
    sqlite3_reset(insert);
    keys.push_back(key);
  }
  sqlite3_finalize(insert);
  sqlite3_close(connection);

  eng::Prefs prefs;
  prefs.Open(folder);
  for (const std::string& key : keys) {
    // Each key is read as all three types, whatever its row says. The key itself is overwritten
    // last, so the number reads before it see the planted value, unless the key occurs twice.
    prefs.SetInt(key + "+", prefs.GetInt(key) + 1);
    prefs.SetFloat(key + "*", prefs.GetFloat(key) * 2);
    prefs.SetString(key, prefs.GetString(key) + ".");
  }
  prefs.Flush();
  prefs.WaitUntilWritten();
  prefs.ReportProblems();
  eng::Replay replay;
  replay.saved = prefs.Values();
  RoundTrip(replay);
}

void ReplayFile(const std::uint8_t* data, std::size_t size) {
  const fs::path file = Folder().Root() / "replay.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::string error;
  auto replay = eng::Replay::Load(file, error);
  if (!replay) return;
  RoundTrip(*replay);
  eng::Input input;
  // Events are applied one to a frame in file order; their recorded times play no part here.
  for (const auto& timed : replay->events) {
    input.Apply(timed.event);
    input.EndFrame();
  }
}

namespace {
const std::map<std::string, Harness>& Table() {
  static const std::map<std::string, Harness> HARNESSES = {
      {"scene", SceneJson},          {"template", TemplateJson},    {"catalogue", CatalogueJson},
      {"input-script", InputScript}, {"command-line", CommandLine}, {"ntp-reply", NtpReply},
      {"prefs-values", PrefsValues}, {"replay", ReplayFile},        {"online-packet", OnlinePacket},
  };
  return HARNESSES;
}
}  // namespace

// Destroys the engine and removes the scratch folder. A harness run afterwards would build both
// anew.
void Finish() { SharedState().reset(); }

// Gives null for an unknown name, so the caller must check before calling.
Harness Find(const std::string& name) {
  const auto found = Table().find(name);
  return found != Table().end() ? found->second : nullptr;
}

// The names come out sorted, since the table is an ordered map.
std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& entry : Table()) names.push_back(entry.first);
  return names;
}

}  // namespace fuzz
