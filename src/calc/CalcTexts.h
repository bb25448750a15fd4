#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace calc {

// The title of the calculation's message boxes.
inline constexpr const char* kCalcTitle = "Auswertung/Neuberechnung";

// The messages of the calculation, each one entry of the table in CalcTexts.cpp. A name ending in Brief is
// the reason alone that a parameter study lists for a grid point it skipped.
enum class CalcText {
    // Every refusal of a single problem: "Berechnung nicht möglich: " and the reason.
    NotPossible,
    // An input as the input window labels it: its caption, then its tab, frame and grid row.
    QuotedField,

    // The input check.
    IncompleteInput,
    FieldEmpty,
    NoChoice,
    FieldIs,
    FieldReachesInStudy,
    MustNotBeNegative,
    MustNotBecomeNegative,
    MustBePositive,
    AtLeastOne,
    TooLargeInMagnitude,
    GridWithoutRows,
    GridWithGaps,
    TooFewBoundaryPoints,
    TooManyBoundaryPoints,
    ChainDoesNotContinue,
    TooManyCouplingPoints,
    NetTooLarge,
    HBZeroUnderWeight,
    // A stored value the calculation cannot read: the data set, the field, the value.
    StoredTextNotANumber,
    StoredValueNotANumber,
    StoredValueOutOfRange,

    // The rule of one net.
    FrictionTooLarge,
    FrictionTooLargeBrief,
    FrictionNegativeBrief,
    FrictionAlmostZero,
    FrictionAlmostZeroBrief,
    NoStrength,
    NoStrengthBrief,
    WallFrictionBeyondPhi,
    WallFrictionBeyondPhiBrief,
    LoadLeansAway,
    LoadLeansAwayBrief,
    FootingSlides,
    FootingSlidesBrief,
    AgainstUsualSense,
    AgainstUsualSenseBrief,
    AdhesionAgainstUsualSense,
    AdhesionAgainstUsualSenseBrief,
    AdhesionLeansAway,
    AdhesionLeansAwayBrief,
    FootingSlidesOnAdhesion,
    FootingSlidesOnAdhesionBrief,
    WeightAloneOnRisingBase,
    WeightAloneOnRisingBaseBrief,
    GroundTooSteep,
    // Ground too steep where only one side has a ground that computes; the cohesion that holds it instead:
    // the field and " = " its value where one was tried.
    GroundTooSteepOneSide,
    OrCohesion,
    GroundTooSteepBrief,
    Boundary1TooSteep,
    Boundary1TooSteepBrief,
    NetFolds,
    NetFoldsBrief,
    Breakdown,
    BreakdownAt,
    BreakdownFinerNet,
    BreakdownCohesion,
    BreakdownBrief,
    SteepGroundHeldByCohesion,
    SteepGroundHeldByCohesionBrief,
    // The remedies of steep ground held by the cohesion: those tried and found to compute, or what to change.
    SteepGroundGenericRemedy,
    TriedRemedies,
    SmallerNetRemedy,
    AlternativeOr,
    // A further value to enter with an advice: the field and its value; a vertical surcharge's delta 1.
    WithValue,
    WithVerticalSurcharge,
    // What else must change where an advice, entered, is refused as well: the further refusal.
    AlsoRefused,
    StudyWithoutPoint,
    StudyWithoutPointFirst,

    // What the net itself finds.
    AdhesionTooLarge,
    AdhesionTooLargeBrief,
    NoLimitState,
    NoLimitStateBrief,
    OverlapTooLarge,
    OverlapTooLargeBrief,
    NoDiscontinuity,
    NoDiscontinuityBrief,
    DiscontinuityIntoWall,
    DiscontinuityIntoWallBrief,
    OverlapTooLargeNoDiscontinuity,
    // What to do about a discontinuity that cannot be built: tick the overlap where the fan may overlap that
    // far, or change the angles.
    RemedyOverlapOrAngles,
    RemedyAngles,
    // Where the fan may not overlap that far: the discontinuity with a smaller wall friction, or a flatter
    // ground.
    RemedyUntickAndAngles,
    Boundary1BelowA1R,
    Boundary1ShearAboveC,
    Boundary1NegativeRoot,
    HBNotReached,
    HBHint,
    HBHintSpacing,

    // A net lengthened to reach HB.
    NetLengthened,
    NetLengthenedByPoints,
    NetLengthenedChain,
    LengthenedGridPoint,
    LengthenedGridPoints,
    LengthenedGridPointLine,
    LengthenedGridPointLineByPoints,
    LengthenedGridPointsMore,

    // The wall state that had not settled within NN2 iterations.
    NotSettled,
    NotSettledGridPoint,
    NotSettledGridPoints,
};

// The calculation's messages in German and English, one table: each entry holds both texts with the
// placeholders %1 to %9, which the caller fills with field names (InputFieldNames), values in the run's
// notation and pieces of other entries. The net solver's stops and its question on an unreached HB have
// German texts only; they stand in both columns alike.
//
//     CalcTexts::text(CalcText::FieldEmpty, SPRACHE, {field})   // "„φ“ (…) ist leer." or "“φ” (…) is empty."
class CalcTexts {
public:
    struct Entry {
        CalcText id;
        std::string_view german;
        std::string_view english;
    };

    // The text `id` in the language SPRACHE (platform/Language.h), with %n replaced by the n-th of `args`. A
    // placeholder without an argument stays as it is; an argument is inserted as it is, never searched for
    // placeholders itself.
    static std::string text(CalcText id, int SPRACHE, std::initializer_list<std::string_view> args = {});
    // Every entry, in the order of CalcText.
    static std::span<const Entry> table();
};

} // namespace calc
