#pragma once

/// Which controller class steers a fighter. Data and the command line write the class name.
enum class ControllerKind {
  p1NinjaController,
  p2NinjaController,
  emptyController,
  baseAIController,
  basicAIController,
  advancedAIController,
};

/// The class names, in the order of the enumeration (for reflection).
#define TB_CONTROLLER_KIND_NAMES                                                       \
  {"P1NinjaController", "P2NinjaController", "EmptyController", "BaseAIController", \
   "BasicAIController", "AdvancedAIController"}

/// The name of the controller class of that kind, as the component registry knows it.
const char* ControllerClassName(ControllerKind kind);
