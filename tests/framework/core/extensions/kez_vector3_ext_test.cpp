/*
 * Checks the vector helpers through tables in which each row pairs an expected vector with all the
 * calls that have to produce it. One generic check serves vectors of two, three and four
 * components.
 */
#include "framework/core/extensions/kez_vector3_ext.h"

#include <vector>

#include <gmock/gmock.h>

namespace Kezmo::Extensions::KezVector3Ext {
namespace {

// The five numbers of source and pair are all different, so a value that lands on the wrong axis
// shows up.
constexpr Vector3 kSrc{1, 2, 3};
constexpr Vector2 kPair{7, 9};

/// Members that all have to give one result.
template <class Vector>
struct Row {
  Vector expected;
  std::vector<Vector> results;
};

// Rows have no names, so a failure reports the row's index, counted from 0. A row without results
// would pass unnoticed, since Each accepts an empty list.
template <class Vector>
void Check(const std::vector<Row<Vector>>& rows) {
  for (std::size_t index = 0; index < rows.size(); ++index) {
    EXPECT_THAT(rows[index].results, ::testing::Each(rows[index].expected)) << "row " << index;
  }
}

TEST(KezVector3ExtTest, ChangesTheNamedAxesAlone) {
  // The plain and the New form of a member must agree, and so must the overloads for two floats
  // and for a pair. The second number goes to the second named axis, so for XZ the pair's y, 9,
  // ends up in z. Decreasing XY gives 1 - 7 = -6 and 2 - 9 = -7.
  Check<Vector3>({
      {{7, 2, 3}, {SetX(kSrc, 7), SetNewX(kSrc, 7)}},
      {{1, 7, 3}, {SetY(kSrc, 7), SetNewY(kSrc, 7)}},
      {{1, 2, 7}, {SetZ(kSrc, 7), SetNewZ(kSrc, 7)}},
      {{7, 9, 3},
       {SetXY(kSrc, 7, 9), SetNewXY(kSrc, 7, 9), SetXY(kSrc, kPair), SetNewXY(kSrc, kPair)}},
      {{7, 2, 9},
       {SetXZ(kSrc, 7, 9), SetNewXZ(kSrc, 7, 9), SetXZ(kSrc, kPair), SetNewXZ(kSrc, kPair)}},
      {{1, 7, 9},
       {SetYZ(kSrc, 7, 9), SetNewYZ(kSrc, 7, 9), SetYZ(kSrc, kPair), SetNewYZ(kSrc, kPair)}},
      {{8, 2, 3}, {IncreaseX(kSrc, 7), IncreaseNewX(kSrc, 7)}},
      {{1, 9, 3}, {IncreaseY(kSrc, 7), IncreaseNewY(kSrc, 7)}},
      {{1, 2, 10}, {IncreaseZ(kSrc, 7), IncreaseNewZ(kSrc, 7)}},
      {{8, 11, 3},
       {IncreaseXY(kSrc, 7, 9), IncreaseNewXY(kSrc, 7, 9), IncreaseXY(kSrc, kPair),
        IncreaseNewXY(kSrc, kPair)}},
      {{8, 2, 12},
       {IncreaseXZ(kSrc, 7, 9), IncreaseNewXZ(kSrc, 7, 9), IncreaseXZ(kSrc, kPair),
        IncreaseNewXZ(kSrc, kPair)}},
      {{1, 9, 12},
       {IncreaseYZ(kSrc, 7, 9), IncreaseNewYZ(kSrc, 7, 9), IncreaseYZ(kSrc, kPair),
        IncreaseNewYZ(kSrc, kPair)}},
      {{-6, 2, 3}, {DecreaseX(kSrc, 7), DecreaseNewX(kSrc, 7)}},
      {{1, -5, 3}, {DecreaseY(kSrc, 7), DecreaseNewY(kSrc, 7)}},
      {{1, 2, -4}, {DecreaseZ(kSrc, 7), DecreaseNewZ(kSrc, 7)}},
      {{-6, -7, 3},
       {DecreaseXY(kSrc, 7, 9), DecreaseNewXY(kSrc, 7, 9), DecreaseXY(kSrc, kPair),
        DecreaseNewXY(kSrc, kPair)}},
      {{-6, 2, -6},
       {DecreaseXZ(kSrc, 7, 9), DecreaseNewXZ(kSrc, 7, 9), DecreaseXZ(kSrc, kPair),
        DecreaseNewXZ(kSrc, kPair)}},
      {{1, -5, -6},
       {DecreaseYZ(kSrc, 7, 9), DecreaseNewYZ(kSrc, 7, 9), DecreaseYZ(kSrc, kPair),
        DecreaseNewYZ(kSrc, kPair)}},
      {{0, 2, 3}, {ResetX(kSrc), ResetNewX(kSrc)}},
      {{1, 0, 3}, {ResetY(kSrc), ResetNewY(kSrc)}},
      {{1, 2, 0}, {ResetZ(kSrc), ResetNewZ(kSrc)}},
      {{0, 0, 3}, {ResetXY(kSrc), ResetNewXY(kSrc)}},
      {{0, 2, 0}, {ResetXZ(kSrc), ResetNewXZ(kSrc)}},
      {{1, 0, 0}, {ResetYZ(kSrc), ResetNewYZ(kSrc)}},
  });
}

TEST(KezVector3ExtTest, ProjectsOntoTwoAxes) {
  // The first named axis becomes x and the second y, so YZ of (1, 2, 3) is (2, 3).
  Check<Vector2>({
      {{1, 2}, {ToVector2XY(kSrc), XY(kSrc)}},
      {{1, 3}, {ToVector2XZ(kSrc), XZ(kSrc)}},
      {{2, 3}, {ToVector2YZ(kSrc), YZ(kSrc)}},
  });
}

TEST(KezVector3ExtTest, WidensWithoutDroppingZOrW) {
  // The last float is w, which is 0 when left out. In ToVector4X(kSrc, 7, 5) the 5 is therefore w
  // and not y. The first row replaces axes with the values they already have, so its three calls
  // agree.
  Check<Vector4>({
      {{1, 2, 3, 0}, {ToVector4(kSrc), ToVector4X(kSrc, 1), ToVector4YZ(kSrc, {2, 3})}},
      {{1, 2, 3, 5}, {ToVector4(kSrc, 5)}},
      {{7, 2, 3, 5}, {ToVector4X(kSrc, 7, 5)}},
      {{1, 7, 3, 5}, {ToVector4Y(kSrc, 7, 5)}},
      {{1, 2, 7, 5}, {ToVector4Z(kSrc, 7, 5)}},
      {{7, 9, 3, 5}, {ToVector4XY(kSrc, 7, 9, 5), ToVector4XY(kSrc, kPair, 5)}},
      {{7, 2, 9, 5}, {ToVector4XZ(kSrc, 7, 9, 5), ToVector4XZ(kSrc, kPair, 5)}},
      {{1, 7, 9, 5}, {ToVector4YZ(kSrc, 7, 9, 5), ToVector4YZ(kSrc, kPair, 5)}},
  });
}

}  // namespace
}  // namespace Kezmo::Extensions::KezVector3Ext
