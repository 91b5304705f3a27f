#pragma once
#include <optional>
#include <string_view>
#include <vector>

/// The one table of controller kinds, one row each: the enumerator, the controller class's name
/// (data and --set write it) and the simulator's command-line word (null for human players).
/// Keep the rows in this order: data may give a kind by its number.
#define TB_CONTROLLER_KINDS(ROW)                       \
  ROW(p1NinjaController, "P1NinjaController", nullptr) \
  ROW(p2NinjaController, "P2NinjaController", nullptr) \
  ROW(emptyController, "EmptyController", "empty")     \
  ROW(baseAIController, "BaseAIController", "base")    \
  ROW(basicAIController, "BasicAIController", "basic") \
  ROW(advancedAIController, "AdvancedAIController", "advanced")

#define TB_CONTROLLER_KIND_ENUMERATOR(kind, className, word) kind,
#define TB_CONTROLLER_KIND_CLASS_NAME(kind, className, word) className,

/// Which controller class steers a fighter.
enum class ControllerKind { TB_CONTROLLER_KINDS(TB_CONTROLLER_KIND_ENUMERATOR) };

/// The class names, in the order of the enumeration (for reflection).
#define TB_CONTROLLER_KIND_NAMES \
  { TB_CONTROLLER_KINDS(TB_CONTROLLER_KIND_CLASS_NAME) }

/// The name of the controller class of that kind, as the component registry knows it.
const char* ControllerClassName(ControllerKind kind);
/// The kind whose controller class has that name; none for an unknown name.
std::optional<ControllerKind> ControllerKindNamed(std::string_view className);
/// The word of a computer controller ("basic"); null for a human player's.
const char* ComputerWord(ControllerKind kind);
/// The computer controllers, weakest first: the kinds that have a word.
std::vector<ControllerKind> ComputerKinds();
