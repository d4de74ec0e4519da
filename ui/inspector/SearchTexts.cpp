// SPDX-License-Identifier: MIT
#include "ui/inspector/SearchTexts.h"

#include <QtGlobal>

#include <cstddef>
#include <type_traits>

namespace {

using K = StepKind;
using S = SearchTexts::Swatch;

// In the order of kAlgorithms.
const SearchTexts::Row kRows[] = {
    {Algorithm::DepthFirst,
     QT_TRANSLATE_NOOP("ReplayDescription", "Depth-first"),
     QT_TRANSLATE_NOOP("ReplayDescription", "S&tack, top first (number: cell):"),
     QT_TRANSLATE_NOOP("ReplayDescription", "no path: the stack is empty"),
     {{S::Frontier, QT_TRANSLATE_NOOP("ReplayPicture", "on the stack")},
      {S::Closed, QT_TRANSLATE_NOOP("ReplayPicture", "entered and left")},
      {S::Current, QT_TRANSLATE_NOOP("ReplayPicture", "current cell")},
      {S::Before, QT_TRANSLATE_NOOP("ReplayPicture", "path found, before elimination")},
      {S::Path, QT_TRANSLATE_NOOP("ReplayPicture", "path found")}},
     QT_TRANSLATE_NOOP("ReplayPicture", "numbers: depth"),
     {
         {QT_TRANSLATE_NOOP("Pseudocode", "start at the start, alone on the stack"), {K::Start}},
         {QT_TRANSLATE_NOOP("Pseudocode", "while the stack is not empty:"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  if the top is the destination: arrive"), {K::Arrive}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  try the top's directions in their order"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  push the first neighbour not entered yet"), {K::Push}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  nothing more to try: back to the cell below"),
          {K::Backtrack}},
         {QT_TRANSLATE_NOOP("Pseudocode", "no path: the stack is empty"), {K::NoPath}},
         {QT_TRANSLATE_NOOP("Pseudocode", "loop elimination: cut the cells between"),
          {K::Shortcut, K::PassEnd}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  two neighbours on the path"), {}},
     }},
    {Algorithm::BreadthFirst,
     QT_TRANSLATE_NOOP("ReplayDescription", "Breadth-first"),
     QT_TRANSLATE_NOOP("ReplayDescription", "&Queue, front first:"),
     QT_TRANSLATE_NOOP("ReplayDescription", "no path: the queue is empty"),
     {{S::Frontier, QT_TRANSLATE_NOOP("ReplayPicture", "in the queue")},
      {S::Closed, QT_TRANSLATE_NOOP("ReplayPicture", "taken")},
      {S::Current, QT_TRANSLATE_NOOP("ReplayPicture", "current cell")},
      {S::Path, QT_TRANSLATE_NOOP("ReplayPicture", "path found")}},
     QT_TRANSLATE_NOOP("ReplayPicture", "numbers: distance from the start"),
     {
         {QT_TRANSLATE_NOOP("Pseudocode", "add the start to the queue, distance 0"), {K::Start}},
         {QT_TRANSLATE_NOOP("Pseudocode", "while the queue is not empty:"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  take the cell at the front"), {K::Take}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  if it is the destination: arrive"), {K::Arrive}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  for each neighbour left, up, right, down:"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "    a wall, added already or outside: refuse"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "    else add it to the back, distance + 1"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "no path: the queue is empty"), {K::NoPath}},
     }},
    {Algorithm::AStar,
     QT_TRANSLATE_NOOP("ReplayDescription", "A*"),
     QT_TRANSLATE_NOOP("ReplayDescription", "&Open set, next taken first:"),
     QT_TRANSLATE_NOOP("ReplayDescription", "no path: the open set is empty"),
     {{S::Frontier, QT_TRANSLATE_NOOP("ReplayPicture", "in the open set")},
      {S::Closed, QT_TRANSLATE_NOOP("ReplayPicture", "taken")},
      {S::Current, QT_TRANSLATE_NOOP("ReplayPicture", "current cell")},
      {S::Path, QT_TRANSLATE_NOOP("ReplayPicture", "path found")}},
     QT_TRANSLATE_NOOP("ReplayPicture", "numbers: g+h above f"),
     {
         {QT_TRANSLATE_NOOP("Pseudocode", "add the start to the open set: g 0 + h = f"),
          {K::Start}},
         {QT_TRANSLATE_NOOP("Pseudocode", "while the open set is not empty:"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  take the cell of least f (then h, oldest)"),
          {K::Take}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  if it is the destination: arrive"), {K::Arrive}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  for each neighbour left, up, right, down:"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "    a wall, taken or outside: refuse"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "    g + 1: add it, or update it if g is less"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "no path: the open set is empty"), {K::NoPath}},
     }},
    {Algorithm::GreedyBestFirst,
     QT_TRANSLATE_NOOP("ReplayDescription", "Greedy best-first"),
     QT_TRANSLATE_NOOP("ReplayDescription", "&Open set, nearest the destination first:"),
     QT_TRANSLATE_NOOP("ReplayDescription", "no path: the open set is empty"),
     {{S::Frontier, QT_TRANSLATE_NOOP("ReplayPicture", "in the open set")},
      {S::Closed, QT_TRANSLATE_NOOP("ReplayPicture", "taken")},
      {S::Current, QT_TRANSLATE_NOOP("ReplayPicture", "current cell")},
      {S::Path, QT_TRANSLATE_NOOP("ReplayPicture", "path found")}},
     QT_TRANSLATE_NOOP("ReplayPicture", "numbers: distance to the destination"),
     {
         {QT_TRANSLATE_NOOP("Pseudocode", "add the start to the open set: its distance"),
          {K::Start}},
         {QT_TRANSLATE_NOOP("Pseudocode", "while the open set is not empty:"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  take the cell nearest the destination"), {K::Take}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  if it is the destination: arrive"), {K::Arrive}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  for each neighbour left, up, right, down:"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "    a wall, added already or outside: refuse"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "    else add it with its distance"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "no path: the open set is empty"), {K::NoPath}},
     }},
    {Algorithm::Bidirectional,
     QT_TRANSLATE_NOOP("ReplayDescription", "Bidirectional breadth-first"),
     QT_TRANSLATE_NOOP("ReplayDescription",
                       "&Queues, front first (start's side, then destination's):"),
     QT_TRANSLATE_NOOP("ReplayDescription", "no path: a queue is empty"),
     {{S::Frontier, QT_TRANSLATE_NOOP("ReplayPicture", "in the start's queue")},
      {S::Closed, QT_TRANSLATE_NOOP("ReplayPicture", "taken by the start's side")},
      {S::FrontierBack, QT_TRANSLATE_NOOP("ReplayPicture", "in the destination's queue")},
      {S::ClosedBack, QT_TRANSLATE_NOOP("ReplayPicture", "taken by the destination's side")},
      {S::Current, QT_TRANSLATE_NOOP("ReplayPicture", "current cell")},
      {S::Meeting, QT_TRANSLATE_NOOP("ReplayPicture", "where the sides met")},
      {S::Path, QT_TRANSLATE_NOOP("ReplayPicture", "path found")}},
     QT_TRANSLATE_NOOP("ReplayPicture",
                       "numbers: distance from the start; on the destination's side, from "
                       "the destination"),
     {
         {QT_TRANSLATE_NOOP("Pseudocode", "add each end to its own side's queue"), {K::Start}},
         {QT_TRANSLATE_NOOP("Pseudocode", "while both queues hold cells:"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  take a whole layer of one side, start's first"),
          {K::Take}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  add each neighbour that side has not reached"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  reached by the other side: the sides meet"),
          {K::Meet}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  after the layer: arrive via the best meeting"),
          {K::Arrive}},
         {QT_TRANSLATE_NOOP("Pseudocode", "no path: a queue is empty"), {K::NoPath}},
     }},
    {Algorithm::IterativeDeepening,
     QT_TRANSLATE_NOOP("ReplayDescription", "Iterative deepening"),
     QT_TRANSLATE_NOOP("ReplayDescription", "S&tack, top first (number: cell):"),
     QT_TRANSLATE_NOOP("ReplayDescription", "no path: a round cut nothing off"),
     {{S::Frontier, QT_TRANSLATE_NOOP("ReplayPicture", "on the stack")},
      {S::Closed, QT_TRANSLATE_NOOP("ReplayPicture", "entered and left")},
      {S::Current, QT_TRANSLATE_NOOP("ReplayPicture", "current cell")},
      {S::Path, QT_TRANSLATE_NOOP("ReplayPicture", "path found")}},
     QT_TRANSLATE_NOOP("ReplayPicture", "numbers: depth"),
     {
         {QT_TRANSLATE_NOOP("Pseudocode", "for limit 0, 1, 2, ...: a new round"), {K::Round}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  start at the start, alone on the stack"), {K::Start}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  if the top is the destination: arrive"), {K::Arrive}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  under the limit: push a neighbour not entered"),
          {K::Push}},
         {QT_TRANSLATE_NOOP("Pseudocode", "    (or entered deeper before this round)"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  else: back to the cell below"), {K::Backtrack}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  stack empty: next round if the limit cut any"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "no path: a round cut nothing off"), {K::NoPath}},
     }},
    {Algorithm::WallFollower,
     QT_TRANSLATE_NOOP("ReplayDescription", "Wall follower (left hand)"),
     QT_TRANSLATE_NOOP("ReplayDescription",
                       "The wall follower keeps no frontier: only its hand and heading."),
     QT_TRANSLATE_NOOP("ReplayDescription", "no path: the start is walled in"),
     {{S::Visited, QT_TRANSLATE_NOOP("ReplayPicture", "stood on")},
      {S::Heading, QT_TRANSLATE_NOOP("ReplayPicture", "where it stands, facing the wedge")},
      {S::Path, QT_TRANSLATE_NOOP("ReplayPicture", "its walk to the destination")}},
     nullptr,
     {
         {QT_TRANSLATE_NOOP("Pseudocode", "stand on the start facing right"), {K::Start}},
         {QT_TRANSLATE_NOOP("Pseudocode", "until at the destination (then arrive):"), {K::Arrive}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  turn left if it can, else go straight,"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  else turn right, else turn back;"), {}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  move one cell"), {K::Move}},
         {QT_TRANSLATE_NOOP("Pseudocode", "  back on a cell facing the same way: circle"),
          {K::Circle}},
     }},
};
// The array takes its length from its initialisers, so this compares the seven rows above with the
// length of kAlgorithms at compile time: a search added there without its texts here stops the
// build, where Of would otherwise read past the end of the array. Only the number is checked. Two
// rows in swapped places still compile, and each search would then be shown with the other's
// words, so a new row goes in the place its search has in kAlgorithms, not simply at the end.
static_assert(std::extent_v<decltype(kRows)> == kAlgorithms.size(), "a row for each search");

} // namespace

// Takes no algorithm, since the trail has a single legend. Its swatches are an enumeration of
// their own: T::Current and S::Current are different types, so the compiler keeps a trail line out
// of a row's legend and the reverse. Two texts, "current cell" and "path found, before
// elimination", are spelt exactly as in the depth-first row. Qt looks a translation up by context
// and source text, so each pair shares one translation; rewording one of them alone makes a second
// entry for the translators.
const std::vector<SearchTexts::TrailLine>& SearchTexts::Trail() {
    using T = TrailSwatch;
    // Built on the first call and kept until the program ends; the language makes sure that
    // simultaneous first calls build it only once. QT_TRANSLATE_NOOP leaves the plain literal and
    // merely marks it for extraction, so it does not matter which language is in use at that first
    // call. A real tr() here would fix the words in the first caller's language for the rest of
    // the run. The caller therefore translates when it shows a line, not here.
    static const std::vector<TrailLine> lines{
        {T::Stack, QT_TRANSLATE_NOOP("ReplayPicture", "on the stack, numbered")},
        {T::Abandoned, QT_TRANSLATE_NOOP("ReplayPicture", "entered and abandoned")},
        {T::Current, QT_TRANSLATE_NOOP("ReplayPicture", "current cell")},
        {T::Before, QT_TRANSLATE_NOOP("ReplayPicture", "path found, before elimination")},
        {T::Shortcut, QT_TRANSLATE_NOOP("ReplayPicture", "shortcut of the loop elimination")},
        {T::Path, QT_TRANSLATE_NOOP("ReplayPicture", "final path")},
    };
    // Hands out the one shared vector, not a copy. That is sound only because `lines` is static: a
    // plain local would be gone on return. A caller may keep the reference, or the text pointers
    // in it, as long as it likes, since the vector is const, is not changed after it is built, and
    // points to string literals.
    return lines;
}

// What a caller must allow for in the row it gets: `numbers` is null for the wall follower, so
// test it before translating. A pseudocode line may have no kinds, such as the "while" lines, or
// two, such as the loop elimination line, which serves both Shortcut and PassEnd. A kind may also
// have no line at all: the wall follower's row lists none for NoPath, so a lookup by kind can come
// back with nothing. Leading spaces in a pseudocode text are its indentation and part of the
// translation key.
const SearchTexts::Row& SearchTexts::Of(Algorithm algorithm) {
    // The enumerator's value is the index, with no search and no range check, and the row's own
    // `algorithm` field is not compared. The enumerators must therefore count up from 0 in the
    // order of the rows: BreadthFirst, in the second row, has to be 1, and WallFollower, in the
    // seventh, has to be 6. A value cast from some other integer must be checked before it comes
    // here. The rows have static storage, so the reference stays valid for the whole run.
    return kRows[static_cast<std::size_t>(algorithm)];
}
