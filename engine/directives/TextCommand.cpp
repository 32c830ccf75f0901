/*
 * Duplicates a command's parsed settings member by member; the copy's scratch texts start empty,
 * since they hold only intermediate results of an apply call.
 */
#include "engine/directives/TextCommand.h"

namespace vpg {

TextCommand::TextCommand(const TextCommand& other)
    : Valid(other.Valid), CommandText(other.CommandText), Kind(other.Kind),
      MatchType(other.MatchType), Position(other.Position), MatchText(other.MatchText),
      MetaName(other.MetaName), RemoveMatchText(other.RemoveMatchText),
      ReplacementMode(other.ReplacementMode), Replacement(other.Replacement),
      LineKind(other.LineKind), ApplyTo(other.ApplyTo) {}

} // namespace vpg
