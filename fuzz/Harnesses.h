#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Entry points that feed one input to a parser of outside input, the way the game reads it.
/// The fuzzers call them for every generated input; the tests replay saved crashers through
/// them. Each returns normally for any input: a crash, hang or sanitizer report is a finding.
namespace fuzz {

using Harness = void (*)(const std::uint8_t* data, std::size_t size);

/// A scene file through the real loader, over a copy of the shipped content, then one frame.
void SceneJson(const std::uint8_t* data, std::size_t size);
/// A template file through the template library's check.
void TemplateJson(const std::uint8_t* data, std::size_t size);
/// A weapon and a suit catalogue file through their managers.
void CatalogueJson(const std::uint8_t* data, std::size_t size);
/// An input script, parsed and played into the input state.
void InputScript(const std::uint8_t* data, std::size_t size);
/// A command line: NUL- or newline-separated arguments.
void CommandLine(const std::uint8_t* data, std::size_t size);
/// A datagram read as the time server's reply.
void NtpReply(const std::uint8_t* data, std::size_t size);
/// Rows of a preferences store (key, type, value) read back by the game's getters and saved,
/// then written into a replay as its saved game and read back.
void PrefsValues(const std::uint8_t* data, std::size_t size);
/// A replay file read as the game reads one, written again and read back, its events played
/// into the input state.
void ReplayFile(const std::uint8_t* data, std::size_t size);

/// A packet from the other player of an online match, read by the one packet parser; what it
/// accepts must write back to the same bytes, and its buttons go into a lockstep.
void OnlinePacket(const std::uint8_t* data, std::size_t size);

/// Ends the shared engine and removes the scratch folder (for a test that replays inputs).
void Finish();

/// The harness of that name, or null.
Harness Find(const std::string& name);
/// Every harness name.
std::vector<std::string> Names();

}  // namespace fuzz
