/*
 * Answers one question: which remedies a rubric grades, and with what weight. Each graded rubric
 * has its own constant array named after its rubric number, while kGradeRows ties those arrays to
 * RubricIds, which run in a different order. GetGradeRow turns an id into an index by subtraction,
 * so the row table must be gapless and sorted by id, and two compile-time checks hold it to that.
 * The data is constant and has static storage, so lookups build nothing, copy no entries, and the
 * returned spans stay valid for the whole process.
 */
#include "knowledge/GradeTable.h"

#include <iterator>

namespace dravontile {
namespace {

// Joins a RubricId to the array that holds its grades. The type is needed because the arrays are
// numbered by rubric number while callers ask by id, and the two sequences differ: id 1076 belongs
// to rubric 14 and id 1116 to rubric 1. The pairing has to agree with kRubrics in the rubric
// catalogue, which states the same id and number for each rubric. No check compares the two
// tables, so a change to an id or number in one has to be carried over to the other by hand.
struct GradeRow {
    // Repeats what the row's position already implies, since row i must hold kFirstRubricId + i.
    // GetGradeRow does not read it; it is there so that RowsAreInIdOrder can compare position and
    // id at compile time, and so that a person can find a row in the table.
    RubricId id;
    // A view into one of the kRubric arrays, not a copy, which lets rows differ in length:
    // kRubric2 has one entry and kRubric41 has 45. The arrays must keep static storage, because
    // GetGradeRow hands this view to callers as it is. A rubric that grades nothing is written as
    // {} and gets no array, since C++ has no arrays of length zero; the rows for ids 1083, 1118,
    // 1126 and 1129 (rubrics 18, 15, 17 and 21) do this.
    std::span<const GradeEntry> entries;
};

// One array per rubric that grades any remedy, in rubric-number order. The
// entries of a row list the weights from the highest grade down and, within
// a grade, the remedies in ascending RemedyIndex order; the order carries no
// meaning, since no row names one remedy under two different weights.
// Rubrics 15, 17, 18 and 21 grade no remedy.

// 1. Chronic
constexpr GradeEntry kRubric1[] = {
    {199, kGradeWeight4}, {275, kGradeWeight4}, {12, kGradeWeight3},  {16, kGradeWeight3},
    {24, kGradeWeight3},  {41, kGradeWeight3},  {44, kGradeWeight3},  {58, kGradeWeight3},
    {65, kGradeWeight3},  {160, kGradeWeight3}, {172, kGradeWeight3}, {175, kGradeWeight3},
    {227, kGradeWeight3},
};

// 2. Constant
constexpr GradeEntry kRubric2[] = {
    {170, kGradeWeight3},
};

// 3. Gonorrheal
constexpr GradeEntry kRubric3[] = {
    {199, kGradeWeight4},
    {46, kGradeWeight3},
};

// 4. Corrodes linen
constexpr GradeEntry kRubric4[] = {
    {26, kGradeWeight3},
};

// 5. Profuse
constexpr GradeEntry kRubric5[] = {
    {16, kGradeWeight4},  {24, kGradeWeight4},  {41, kGradeWeight4},  {248, kGradeWeight4},
    {0, kGradeWeight3},   {2, kGradeWeight3},   {4, kGradeWeight3},   {6, kGradeWeight3},
    {35, kGradeWeight3},  {52, kGradeWeight3},  {54, kGradeWeight3},  {58, kGradeWeight3},
    {103, kGradeWeight3}, {107, kGradeWeight3}, {114, kGradeWeight3}, {125, kGradeWeight3},
    {151, kGradeWeight3}, {157, kGradeWeight3}, {166, kGradeWeight3}, {175, kGradeWeight3},
    {212, kGradeWeight3}, {39, kGradeWeight2},  {44, kGradeWeight2},  {255, kGradeWeight2},
};

// 6. Scanty
constexpr GradeEntry kRubric6[] = {
    {44, kGradeWeight3},
};

// 7. Stains brown
constexpr GradeEntry kRubric7[] = {
    {109, kGradeWeight3},
};

// 8. Stains Green
constexpr GradeEntry kRubric8[] = {
    {175, kGradeWeight3},
};

// 9. Stains Stiff
constexpr GradeEntry kRubric9[] = {
    {58, kGradeWeight3},
    {160, kGradeWeight3},
    {175, kGradeWeight3},
};

// 10. Stains yellow
constexpr GradeEntry kRubric10[] = {
    {107, kGradeWeight3},
    {160, kGradeWeight3},
    {175, kGradeWeight3},
};

// 11. Suppressed
constexpr GradeEntry kRubric11[] = {
    {276, kGradeWeight2},
};

// 12. Sudden appears/disappears
constexpr GradeEntry kRubric12[] = {
    {107, kGradeWeight3},
};

// 13. Albuminous
constexpr GradeEntry kRubric13[] = {
    {58, kGradeWeight4},  {77, kGradeWeight4},  {154, kGradeWeight4},
    {213, kGradeWeight4}, {276, kGradeWeight4}, {208, kGradeWeight3},
};

// 14. Bloody
constexpr GradeEntry kRubric14[] = {
    {43, kGradeWeight4},  {1, kGradeWeight3},   {13, kGradeWeight3},  {14, kGradeWeight3},
    {26, kGradeWeight3},  {31, kGradeWeight3},  {32, kGradeWeight3},  {41, kGradeWeight3},
    {103, kGradeWeight3}, {109, kGradeWeight3}, {125, kGradeWeight3}, {151, kGradeWeight3},
    {160, kGradeWeight3}, {192, kGradeWeight3}, {199, kGradeWeight3}, {233, kGradeWeight3},
    {256, kGradeWeight3}, {261, kGradeWeight3}, {258, kGradeWeight2},
};

// 16. Cream-like
constexpr GradeEntry kRubric16[] = {
    {39, kGradeWeight4},
    {33, kGradeWeight3},
    {247, kGradeWeight3},
    {42, kGradeWeight2},
};

// 19. Gelatinous
constexpr GradeEntry kRubric19[] = {
    {43, kGradeWeight3},
};

// 20. Ichorous
constexpr GradeEntry kRubric20[] = {
    {43, kGradeWeight3},
};

// 22. Meat wash
constexpr GradeEntry kRubric22[] = {
    {199, kGradeWeight3},
    {170, kGradeWeight2},
    {103, kGradeWeight1},
};

// 23. Milky
constexpr GradeEntry kRubric23[] = {
    {16, kGradeWeight4},  {23, kGradeWeight3},  {24, kGradeWeight3},  {31, kGradeWeight3},
    {38, kGradeWeight3},  {41, kGradeWeight3},  {43, kGradeWeight3},  {44, kGradeWeight3},
    {92, kGradeWeight3},  {98, kGradeWeight3},  {102, kGradeWeight3}, {109, kGradeWeight3},
    {125, kGradeWeight3}, {160, kGradeWeight3}, {172, kGradeWeight3}, {175, kGradeWeight3},
    {233, kGradeWeight3}, {234, kGradeWeight3}, {248, kGradeWeight3}, {39, kGradeWeight2},
    {170, kGradeWeight2},
};

// 24. Mucus
constexpr GradeEntry kRubric24[] = {
    {43, kGradeWeight4},  {1, kGradeWeight3},   {6, kGradeWeight3},   {24, kGradeWeight3},
    {30, kGradeWeight3},  {32, kGradeWeight3},  {39, kGradeWeight3},  {44, kGradeWeight3},
    {46, kGradeWeight3},  {58, kGradeWeight3},  {92, kGradeWeight3},  {109, kGradeWeight3},
    {125, kGradeWeight3}, {154, kGradeWeight3}, {170, kGradeWeight3}, {175, kGradeWeight3},
    {199, kGradeWeight3}, {208, kGradeWeight3}, {212, kGradeWeight3}, {216, kGradeWeight3},
    {232, kGradeWeight3}, {243, kGradeWeight3}, {272, kGradeWeight3}, {274, kGradeWeight3},
    {214, kGradeWeight2},
};

// 25. Purulent
constexpr GradeEntry kRubric25[] = {
    {43, kGradeWeight4}, {14, kGradeWeight3}, {21, kGradeWeight3},
    {32, kGradeWeight3}, {58, kGradeWeight3}, {103, kGradeWeight3},
};

// 26. Starchy
constexpr GradeEntry kRubric26[] = {
    {12, kGradeWeight4},
    {35, kGradeWeight4},
    {234, kGradeWeight4},
};

// 27. Transparent
constexpr GradeEntry kRubric27[] = {
    {43, kGradeWeight4},  {12, kGradeWeight3},  {35, kGradeWeight3},  {58, kGradeWeight3},
    {77, kGradeWeight3},  {114, kGradeWeight3}, {193, kGradeWeight3}, {216, kGradeWeight3},
    {233, kGradeWeight3}, {248, kGradeWeight3}, {199, kGradeWeight2}, {208, kGradeWeight2},
    {213, kGradeWeight2},
};

// 28. Thick
constexpr GradeEntry kRubric28[] = {
    {1, kGradeWeight4},   {28, kGradeWeight4},  {154, kGradeWeight4}, {8, kGradeWeight3},
    {26, kGradeWeight3},  {37, kGradeWeight3},  {39, kGradeWeight3},  {43, kGradeWeight3},
    {77, kGradeWeight3},  {109, kGradeWeight3}, {125, kGradeWeight3}, {187, kGradeWeight3},
    {205, kGradeWeight3}, {216, kGradeWeight3}, {42, kGradeWeight2},  {248, kGradeWeight2},
    {255, kGradeWeight2},
};

// 29. Thin
constexpr GradeEntry kRubric29[] = {
    {212, kGradeWeight4}, {4, kGradeWeight3},   {5, kGradeWeight3},   {23, kGradeWeight3},
    {24, kGradeWeight3},  {31, kGradeWeight3},  {38, kGradeWeight3},  {41, kGradeWeight3},
    {43, kGradeWeight3},  {44, kGradeWeight3},  {85, kGradeWeight3},  {109, kGradeWeight3},
    {160, kGradeWeight3}, {199, kGradeWeight3}, {269, kGradeWeight3},
};

// 30. Tenacious
constexpr GradeEntry kRubric30[] = {
    {154, kGradeWeight4}, {0, kGradeWeight3},   {28, kGradeWeight3},
    {77, kGradeWeight3},  {205, kGradeWeight3},
};

// 31. Ropy
constexpr GradeEntry kRubric31[] = {
    {28, kGradeWeight3},  {32, kGradeWeight3},  {114, kGradeWeight3}, {122, kGradeWeight3},
    {154, kGradeWeight3}, {172, kGradeWeight3}, {199, kGradeWeight3}, {234, kGradeWeight3},
    {24, kGradeWeight2},  {58, kGradeWeight2},
};

// 32. Watery
constexpr GradeEntry kRubric32[] = {
    {1, kGradeWeight3},   {4, kGradeWeight3},   {17, kGradeWeight3},  {24, kGradeWeight3},
    {33, kGradeWeight3},  {54, kGradeWeight3},  {85, kGradeWeight3},  {160, kGradeWeight3},
    {171, kGradeWeight3}, {173, kGradeWeight3}, {181, kGradeWeight3}, {187, kGradeWeight3},
    {199, kGradeWeight3}, {255, kGradeWeight3}, {43, kGradeWeight2},  {44, kGradeWeight2},
    {192, kGradeWeight2},
};

// 33. Black
constexpr GradeEntry kRubric33[] = {
    {247, kGradeWeight3}, {247, kGradeWeight3}, {14, kGradeWeight2},
    {40, kGradeWeight2},  {122, kGradeWeight1},
};

// 34. Brown
constexpr GradeEntry kRubric34[] = {
    {177, kGradeWeight4}, {199, kGradeWeight4}, {41, kGradeWeight3},
    {247, kGradeWeight3}, {43, kGradeWeight2},  {276, kGradeWeight1},
};

// 35. Dark
constexpr GradeEntry kRubric35[] = {
    {196, kGradeWeight4}, {52, kGradeWeight3},  {65, kGradeWeight3},
    {160, kGradeWeight3}, {258, kGradeWeight2},
};

// 36. Green
constexpr GradeEntry kRubric36[] = {
    {32, kGradeWeight4},  {43, kGradeWeight4},  {109, kGradeWeight4}, {199, kGradeWeight4},
    {2, kGradeWeight3},   {35, kGradeWeight3},  {39, kGradeWeight3},  {44, kGradeWeight3},
    {46, kGradeWeight3},  {52, kGradeWeight3},  {77, kGradeWeight3},  {107, kGradeWeight3},
    {170, kGradeWeight3}, {181, kGradeWeight3}, {234, kGradeWeight3}, {247, kGradeWeight3},
};

// 37. Honey colored
constexpr GradeEntry kRubric37[] = {
    {33, kGradeWeight3},
};

// 38. Opaque
constexpr GradeEntry kRubric38[] = {
    {172, kGradeWeight3},
};

// 39. White
constexpr GradeEntry kRubric39[] = {
    {12, kGradeWeight3},  {16, kGradeWeight3},  {23, kGradeWeight3},  {24, kGradeWeight3},
    {32, kGradeWeight3},  {39, kGradeWeight3},  {72, kGradeWeight3},  {77, kGradeWeight3},
    {109, kGradeWeight3}, {125, kGradeWeight3}, {160, kGradeWeight3}, {172, kGradeWeight3},
    {173, kGradeWeight3}, {186, kGradeWeight3}, {192, kGradeWeight3}, {272, kGradeWeight3},
    {276, kGradeWeight3},
};

// 40. Yellow
constexpr GradeEntry kRubric40[] = {
    {1, kGradeWeight4},   {17, kGradeWeight4},  {43, kGradeWeight4},  {154, kGradeWeight4},
    {0, kGradeWeight3},   {2, kGradeWeight3},   {6, kGradeWeight3},   {14, kGradeWeight3},
    {24, kGradeWeight3},  {26, kGradeWeight3},  {28, kGradeWeight3},  {31, kGradeWeight3},
    {32, kGradeWeight3},  {33, kGradeWeight3},  {39, kGradeWeight3},  {58, kGradeWeight3},
    {77, kGradeWeight3},  {85, kGradeWeight3},  {109, kGradeWeight3}, {110, kGradeWeight3},
    {112, kGradeWeight3}, {160, kGradeWeight3}, {167, kGradeWeight3}, {170, kGradeWeight3},
    {171, kGradeWeight3}, {174, kGradeWeight3}, {192, kGradeWeight3}, {195, kGradeWeight3},
    {212, kGradeWeight3}, {248, kGradeWeight3}, {272, kGradeWeight3}, {44, kGradeWeight2},
};

// 41. Acrid
constexpr GradeEntry kRubric41[] = {
    {1, kGradeWeight4},   {12, kGradeWeight4},  {16, kGradeWeight4},  {31, kGradeWeight4},
    {32, kGradeWeight4},  {35, kGradeWeight4},  {38, kGradeWeight4},  {41, kGradeWeight4},
    {43, kGradeWeight4},  {54, kGradeWeight4},  {58, kGradeWeight4},  {77, kGradeWeight4},
    {107, kGradeWeight4}, {109, kGradeWeight4}, {160, kGradeWeight4}, {170, kGradeWeight4},
    {199, kGradeWeight4}, {274, kGradeWeight4}, {2, kGradeWeight3},   {4, kGradeWeight3},
    {7, kGradeWeight3},   {17, kGradeWeight3},  {21, kGradeWeight3},  {23, kGradeWeight3},
    {24, kGradeWeight3},  {26, kGradeWeight3},  {33, kGradeWeight3},  {39, kGradeWeight3},
    {44, kGradeWeight3},  {65, kGradeWeight3},  {114, kGradeWeight3}, {115, kGradeWeight3},
    {125, kGradeWeight3}, {142, kGradeWeight3}, {172, kGradeWeight3}, {175, kGradeWeight3},
    {186, kGradeWeight3}, {193, kGradeWeight3}, {205, kGradeWeight3}, {208, kGradeWeight3},
    {212, kGradeWeight3}, {233, kGradeWeight3}, {234, kGradeWeight3}, {237, kGradeWeight3},
    {272, kGradeWeight3},
};

// 42. Mild/bland
constexpr GradeEntry kRubric42[] = {
    {32, kGradeWeight4},  {160, kGradeWeight4}, {44, kGradeWeight3},
    {46, kGradeWeight3},  {58, kGradeWeight3},  {78, kGradeWeight3},
    {172, kGradeWeight3}, {274, kGradeWeight3}, {42, kGradeWeight2},
};

// 43. Burning
constexpr GradeEntry kRubric43[] = {
    {12, kGradeWeight4},  {16, kGradeWeight4},  {39, kGradeWeight4},  {44, kGradeWeight4},
    {107, kGradeWeight4}, {125, kGradeWeight4}, {160, kGradeWeight4}, {13, kGradeWeight3},
    {109, kGradeWeight3}, {199, kGradeWeight3}, {233, kGradeWeight3},
};

// 44. Gushes
constexpr GradeEntry kRubric44[] = {
    {16, kGradeWeight4}, {24, kGradeWeight4}, {31, kGradeWeight4},
    {41, kGradeWeight4}, {43, kGradeWeight4},
};

// 45. Heat flashing
constexpr GradeEntry kRubric45[] = {
    {44, kGradeWeight3},
    {175, kGradeWeight3},
};

// 46. Itching
constexpr GradeEntry kRubric46[] = {
    {16, kGradeWeight4},  {43, kGradeWeight4},  {160, kGradeWeight4}, {7, kGradeWeight3},
    {28, kGradeWeight3},  {32, kGradeWeight3},  {35, kGradeWeight3},  {93, kGradeWeight3},
    {114, kGradeWeight3}, {142, kGradeWeight3}, {154, kGradeWeight3}, {199, kGradeWeight3},
    {234, kGradeWeight3}, {44, kGradeWeight2},  {272, kGradeWeight2},
};

// 47. Scalding
constexpr GradeEntry kRubric47[] = {
    {35, kGradeWeight3},
    {44, kGradeWeight3},
};

// 48. Smarting
constexpr GradeEntry kRubric48[] = {
    {17, kGradeWeight4},  {4, kGradeWeight3},   {25, kGradeWeight3}, {32, kGradeWeight3},
    {35, kGradeWeight3},  {38, kGradeWeight3},  {44, kGradeWeight3}, {109, kGradeWeight3},
    {125, kGradeWeight3}, {175, kGradeWeight3},
};

// 49. Warm water flowing down
constexpr GradeEntry kRubric49[] = {
    {16, kGradeWeight4},
    {12, kGradeWeight3},
};

// 50. Ammonia
constexpr GradeEntry kRubric50[] = {
    {54, kGradeWeight3},
};

// 51. Bad smelling
constexpr GradeEntry kRubric51[] = {
    {43, kGradeWeight4},
};

// 52. Green corn
constexpr GradeEntry kRubric52[] = {
    {160, kGradeWeight3},
};

// 53. Old cheese
constexpr GradeEntry kRubric53[] = {
    {25, kGradeWeight4},
};

// 54. Fetid
constexpr GradeEntry kRubric54[] = {
    {258, kGradeWeight4},
    {107, kGradeWeight3},
    {195, kGradeWeight3},
    {201, kGradeWeight3},
};

// 55. Fetid, polyps
constexpr GradeEntry kRubric55[] = {
    {125, kGradeWeight3},
};

// 56. Fetid, menses
constexpr GradeEntry kRubric56[] = {
    {114, kGradeWeight3},
};

// 57. Offensive
constexpr GradeEntry kRubric57[] = {
    {199, kGradeWeight4}, {14, kGradeWeight3},  {25, kGradeWeight3},  {43, kGradeWeight3},
    {52, kGradeWeight3},  {67, kGradeWeight3},  {107, kGradeWeight3}, {160, kGradeWeight3},
    {195, kGradeWeight3}, {234, kGradeWeight3}, {237, kGradeWeight3}, {247, kGradeWeight3},
};

// 58. Pungent
constexpr GradeEntry kRubric58[] = {
    {160, kGradeWeight3},
};

// 59. Pus like
constexpr GradeEntry kRubric59[] = {
    {44, kGradeWeight4},
    {154, kGradeWeight3},
};

// 60. Putrid
constexpr GradeEntry kRubric60[] = {
    {160, kGradeWeight4}, {37, kGradeWeight3},  {43, kGradeWeight3},
    {170, kGradeWeight3}, {206, kGradeWeight3}, {247, kGradeWeight3},
};

// 61. Sour
constexpr GradeEntry kRubric61[] = {
    {33, kGradeWeight2},
};

// 62. Sweetish
constexpr GradeEntry kRubric62[] = {
    {192, kGradeWeight3},
};

// 63. Biting
constexpr GradeEntry kRubric63[] = {
    {41, kGradeWeight4},  {4, kGradeWeight3},   {32, kGradeWeight3},
    {107, kGradeWeight3}, {114, kGradeWeight3},
};

// 64. Bearing down
constexpr GradeEntry kRubric64[] = {
    {11, kGradeWeight4}, {43, kGradeWeight4},  {177, kGradeWeight4},
    {21, kGradeWeight3}, {274, kGradeWeight3},
};

// 65. Chilliness
constexpr GradeEntry kRubric65[] = {
    {39, kGradeWeight3},
    {126, kGradeWeight3},
};

// 66. Labor like pains
constexpr GradeEntry kRubric66[] = {
    {11, kGradeWeight3}, {21, kGradeWeight3},  {24, kGradeWeight3},
    {43, kGradeWeight3}, {216, kGradeWeight3},
};

// 67. Scratch to bleed
constexpr GradeEntry kRubric67[] = {
    {44, kGradeWeight3},
};

// 68. Soreness
constexpr GradeEntry kRubric68[] = {
    {109, kGradeWeight2},
};

// 69. Stinging
constexpr GradeEntry kRubric69[] = {
    {16, kGradeWeight4},
    {43, kGradeWeight4},
};

// 70. Afternoon
constexpr GradeEntry kRubric70[] = {
    {2, kGradeWeight3},   {31, kGradeWeight3},  {39, kGradeWeight3}, {46, kGradeWeight3},
    {105, kGradeWeight3}, {171, kGradeWeight3}, {40, kGradeWeight2}, {58, kGradeWeight2},
};

// 71. Coition
constexpr GradeEntry kRubric71[] = {
    {14, kGradeWeight3},  {30, kGradeWeight3},  {43, kGradeWeight3},
    {100, kGradeWeight3}, {212, kGradeWeight3}, {246, kGradeWeight3},
};

// 72. Cold
constexpr GradeEntry kRubric72[] = {
    {1, kGradeWeight3},   {30, kGradeWeight3},  {40, kGradeWeight3},  {41, kGradeWeight3},
    {43, kGradeWeight3},  {58, kGradeWeight3},  {114, kGradeWeight3}, {193, kGradeWeight3},
    {195, kGradeWeight3}, {10, kGradeWeight2},  {13, kGradeWeight2},  {17, kGradeWeight2},
    {160, kGradeWeight2}, {188, kGradeWeight2}, {199, kGradeWeight2}, {226, kGradeWeight2},
};

// 73. Day, during
constexpr GradeEntry kRubric73[] = {
    {58, kGradeWeight3},
    {173, kGradeWeight3},
};

// 74. Dreams
constexpr GradeEntry kRubric74[] = {
    {208, kGradeWeight2},
};

// 75. Exercise
constexpr GradeEntry kRubric75[] = {
    {16, kGradeWeight4},
    {187, kGradeWeight3},
};

// 76. Full moon, before
constexpr GradeEntry kRubric76[] = {
    {31, kGradeWeight3},
};

// 77. Menses, after
constexpr GradeEntry kRubric77[] = {
    {16, kGradeWeight4},  {77, kGradeWeight4},  {39, kGradeWeight3},
    {109, kGradeWeight3}, {179, kGradeWeight3}, {258, kGradeWeight2},
};

// 78. Morning
constexpr GradeEntry kRubric78[] = {
    {11, kGradeWeight3},  {24, kGradeWeight3},  {72, kGradeWeight3},
    {109, kGradeWeight3}, {160, kGradeWeight3}, {187, kGradeWeight3},
};

// 79. Motion
constexpr GradeEntry kRubric79[] = {
    {12, kGradeWeight3},
};

// 80. Music
constexpr GradeEntry kRubric80[] = {
    {260, kGradeWeight3},
};

// 81. Night
constexpr GradeEntry kRubric81[] = {
    {32, kGradeWeight3},
    {35, kGradeWeight3},
    {109, kGradeWeight3},
    {114, kGradeWeight3},
};

// 82. Noise
constexpr GradeEntry kRubric82[] = {
    {103, kGradeWeight2},
};

// 83. Pregnancy
constexpr GradeEntry kRubric83[] = {
    {43, kGradeWeight4},  {160, kGradeWeight4}, {39, kGradeWeight3},
    {103, kGradeWeight3}, {181, kGradeWeight3},
};

// 84. Sexual excess
constexpr GradeEntry kRubric84[] = {
    {39, kGradeWeight4},
    {15, kGradeWeight3},
};

// 85. Sexual excitement
constexpr GradeEntry kRubric85[] = {
    {15, kGradeWeight3},
};

// 86. Sleep
constexpr GradeEntry kRubric86[] = {
    {251, kGradeWeight3},
};

// 87. Standing
constexpr GradeEntry kRubric87[] = {
    {1, kGradeWeight4},
    {160, kGradeWeight4},
};

// 88. Urination
constexpr GradeEntry kRubric88[] = {
    {37, kGradeWeight3},
};

// 89. Urination, after
constexpr GradeEntry kRubric89[] = {
    {37, kGradeWeight3},
};

// 90. Urine , frequent desire
constexpr GradeEntry kRubric90[] = {
    {16, kGradeWeight4},
    {41, kGradeWeight4},
    {92, kGradeWeight3},
    {103, kGradeWeight3},
};

// 91. Urine desire, night
constexpr GradeEntry kRubric91[] = {
    {24, kGradeWeight4},
};

// 92. Urine, frequent urging
constexpr GradeEntry kRubric92[] = {
    {43, kGradeWeight4},
};

// 93. Walking
constexpr GradeEntry kRubric93[] = {
    {35, kGradeWeight3},  {65, kGradeWeight3},  {77, kGradeWeight3},
    {107, kGradeWeight3}, {187, kGradeWeight3}, {232, kGradeWeight3},
};

// 94. Child
constexpr GradeEntry kRubric94[] = {
    {32, kGradeWeight4},
    {16, kGradeWeight3},
    {39, kGradeWeight3},
    {274, kGradeWeight3},
};

// 95. Girls, little
constexpr GradeEntry kRubric95[] = {
    {32, kGradeWeight4},  {14, kGradeWeight3},  {16, kGradeWeight3},
    {43, kGradeWeight3},  {274, kGradeWeight3}, {39, kGradeWeight2},
    {110, kGradeWeight2}, {255, kGradeWeight2}, {18, kGradeWeight1},
};

// 96. Married woman
constexpr GradeEntry kRubric96[] = {
    {38, kGradeWeight3},
    {157, kGradeWeight3},
    {255, kGradeWeight2},
};

// 97. Menopause
constexpr GradeEntry kRubric97[] = {
    {43, kGradeWeight4},
    {234, kGradeWeight4},
    {237, kGradeWeight3},
};

// 98. Old maids
constexpr GradeEntry kRubric98[] = {
    {248, kGradeWeight4},
    {157, kGradeWeight3},
    {6, kGradeWeight2},
    {148, kGradeWeight2},
};

// 99. Puberty
constexpr GradeEntry kRubric99[] = {
    {43, kGradeWeight4},
};

// 100. Young mothers
constexpr GradeEntry kRubric100[] = {
    {247, kGradeWeight2},
};

// 101. Anemia
constexpr GradeEntry kRubric101[] = {
    {16, kGradeWeight4},  {23, kGradeWeight4},  {24, kGradeWeight3},
    {25, kGradeWeight3},  {38, kGradeWeight3},  {41, kGradeWeight3},
    {126, kGradeWeight3}, {157, kGradeWeight3}, {212, kGradeWeight3},
};

// 102. Anal itching
constexpr GradeEntry kRubric102[] = {
    {109, kGradeWeight2},
};

// 103. Atony
constexpr GradeEntry kRubric103[] = {
    {50, kGradeWeight3},
    {157, kGradeWeight3},
    {274, kGradeWeight3},
};

// 104. Backache
constexpr GradeEntry kRubric104[] = {
    {24, kGradeWeight4},  {39, kGradeWeight4},  {181, kGradeWeight4}, {30, kGradeWeight3},
    {35, kGradeWeight3},  {65, kGradeWeight3},  {125, kGradeWeight3}, {148, kGradeWeight3},
    {179, kGradeWeight3}, {276, kGradeWeight3},
};

// 105. Bladder irritation
constexpr GradeEntry kRubric105[] = {
    {251, kGradeWeight3},
};

// 106. Brown spots
constexpr GradeEntry kRubric106[] = {
    {43, kGradeWeight3},
};

// 107. Cattarch, after
constexpr GradeEntry kRubric107[] = {
    {125, kGradeWeight3},
};

// 108. Constipation
constexpr GradeEntry kRubric108[] = {
    {35, kGradeWeight3},
    {148, kGradeWeight3},
    {154, kGradeWeight3},
    {216, kGradeWeight3},
};

// 109. Epilepsy
constexpr GradeEntry kRubric109[] = {
    {114, kGradeWeight3},
    {175, kGradeWeight3},
};

// 110. Excresence
constexpr GradeEntry kRubric110[] = {
    {170, kGradeWeight3},
};

// 111. Facial skin
constexpr GradeEntry kRubric111[] = {
    {35, kGradeWeight3},
    {41, kGradeWeight3},
    {43, kGradeWeight3},
    {274, kGradeWeight3},
};

// 112. Fainting
constexpr GradeEntry kRubric112[] = {
    {126, kGradeWeight3},
    {175, kGradeWeight3},
    {196, kGradeWeight3},
};

// 113. Falling of hair
constexpr GradeEntry kRubric113[] = {
    {31, kGradeWeight3},
    {35, kGradeWeight3},
    {38, kGradeWeight3},
};

// 114. Headache
constexpr GradeEntry kRubric114[] = {
    {35, kGradeWeight4}, {43, kGradeWeight4},  {28, kGradeWeight3},
    {65, kGradeWeight3}, {213, kGradeWeight3}, {251, kGradeWeight3},
};

// 115. Hoarseness
constexpr GradeEntry kRubric115[] = {
    {36, kGradeWeight3},
};

// 116. Liver
constexpr GradeEntry kRubric116[] = {
    {154, kGradeWeight3},
    {216, kGradeWeight3},
};

// 117. Mental
constexpr GradeEntry kRubric117[] = {
    {39, kGradeWeight3},
    {181, kGradeWeight3},
};

// 118. Pain, left ovary
constexpr GradeEntry kRubric118[] = {
    {67, kGradeWeight3},
    {175, kGradeWeight3},
};

// 119. Pain, right cutting
constexpr GradeEntry kRubric119[] = {
    {2, kGradeWeight3},
    {31, kGradeWeight3},
};

// 120. Pain, stinging
constexpr GradeEntry kRubric120[] = {
    {43, kGradeWeight4},
};

// 121. Palpitation
constexpr GradeEntry kRubric121[] = {
    {23, kGradeWeight3},
    {44, kGradeWeight3},
};

// 122. Parturition
constexpr GradeEntry kRubric122[] = {
    {232, kGradeWeight2},
};

// 123. Periodic
constexpr GradeEntry kRubric123[] = {
    {30, kGradeWeight3},
    {109, kGradeWeight3},
};

// 124. Rectum
constexpr GradeEntry kRubric124[] = {
    {58, kGradeWeight3},  {65, kGradeWeight3},  {93, kGradeWeight3},
    {134, kGradeWeight3}, {194, kGradeWeight3}, {216, kGradeWeight3},
};

// 125. Sensitiveness
constexpr GradeEntry kRubric125[] = {
    {272, kGradeWeight3},
};

// 126. Shoots upward
constexpr GradeEntry kRubric126[] = {
    {40, kGradeWeight3},
};

// 127. Sterlity
constexpr GradeEntry kRubric127[] = {
    {160, kGradeWeight3},
};

// 128. Stools, difficult
constexpr GradeEntry kRubric128[] = {
    {24, kGradeWeight4},
    {187, kGradeWeight3},
    {272, kGradeWeight3},
};

// 129. Sweat, fetid
constexpr GradeEntry kRubric129[] = {
    {13, kGradeWeight4},  {41, kGradeWeight4},  {24, kGradeWeight3},  {25, kGradeWeight3},
    {30, kGradeWeight3},  {31, kGradeWeight3},  {38, kGradeWeight3},  {40, kGradeWeight3},
    {42, kGradeWeight3},  {43, kGradeWeight3},  {79, kGradeWeight3},  {107, kGradeWeight3},
    {166, kGradeWeight3}, {186, kGradeWeight3}, {192, kGradeWeight3}, {195, kGradeWeight3},
    {199, kGradeWeight3}, {264, kGradeWeight3}, {15, kGradeWeight2},  {15, kGradeWeight2},
    {23, kGradeWeight2},  {29, kGradeWeight2},  {138, kGradeWeight2}, {228, kGradeWeight2},
    {1, kGradeWeight1},   {3, kGradeWeight1},   {39, kGradeWeight1},  {44, kGradeWeight1},
    {57, kGradeWeight1},  {121, kGradeWeight1}, {125, kGradeWeight1}, {126, kGradeWeight1},
    {230, kGradeWeight1}, {272, kGradeWeight1},
};

// 130. Urethra, burning
constexpr GradeEntry kRubric130[] = {
    {2, kGradeWeight3},
    {232, kGradeWeight3},
};

// 131. Urine, turbid
constexpr GradeEntry kRubric131[] = {
    {24, kGradeWeight4},
};

// 132. Uterus, atony
constexpr GradeEntry kRubric132[] = {
    {41, kGradeWeight4},  {14, kGradeWeight3},  {16, kGradeWeight3},
    {35, kGradeWeight3},  {43, kGradeWeight3},  {154, kGradeWeight3},
    {177, kGradeWeight3}, {205, kGradeWeight3}, {274, kGradeWeight3},
};

// 133. Vagina
constexpr GradeEntry kRubric133[] = {
    {103, kGradeWeight3},
    {151, kGradeWeight3},
};

// 134. Stomach
constexpr GradeEntry kRubric134[] = {
    {107, kGradeWeight3},
    {195, kGradeWeight3},
};

// 135. Weakness
constexpr GradeEntry kRubric135[] = {
    {16, kGradeWeight4},  {24, kGradeWeight4},  {160, kGradeWeight4}, {248, kGradeWeight4},
    {26, kGradeWeight3},  {35, kGradeWeight3},  {114, kGradeWeight3}, {151, kGradeWeight3},
    {157, kGradeWeight3}, {208, kGradeWeight3}, {212, kGradeWeight3}, {274, kGradeWeight2},
};

// Rows in RubricId order, 1076 to 1210.
constexpr GradeRow kGradeRows[] = {
    {1076, kRubric14},  {1077, kRubric53},  {1078, kRubric34},  {1079, kRubric45},
    {1080, kRubric16},  {1081, kRubric35},  {1082, kRubric49},  {1083, {}},
    {1084, kRubric44},  {1085, kRubric36},  {1086, kRubric23},  {1087, kRubric27},
    {1088, kRubric39},  {1089, kRubric40},  {1090, kRubric33},  {1091, kRubric55},
    {1092, kRubric37},  {1093, kRubric42},  {1094, kRubric52},  {1095, kRubric3},
    {1096, kRubric4},   {1097, kRubric54},  {1098, kRubric38},  {1099, kRubric5},
    {1100, kRubric25},  {1101, kRubric31},  {1102, kRubric6},   {1103, kRubric48},
    {1104, kRubric26},  {1105, kRubric51},  {1106, kRubric28},  {1107, kRubric29},
    {1108, kRubric50},  {1109, kRubric41},  {1110, kRubric99},  {1111, kRubric43},
    {1112, kRubric46},  {1113, kRubric47},  {1114, kRubric69},  {1115, kRubric102},
    {1116, kRubric1},   {1117, kRubric2},   {1118, {}},         {1119, kRubric7},
    {1120, kRubric8},   {1121, kRubric9},   {1122, kRubric10},  {1123, kRubric12},
    {1124, kRubric11},  {1125, kRubric13},  {1126, {}},         {1127, kRubric19},
    {1128, kRubric20},  {1129, {}},         {1130, kRubric22},  {1131, kRubric24},
    {1132, kRubric30},  {1133, kRubric32},  {1134, kRubric56},  {1135, kRubric57},
    {1136, kRubric58},  {1137, kRubric59},  {1138, kRubric60},  {1139, kRubric61},
    {1140, kRubric62},  {1141, kRubric64},  {1142, kRubric66},  {1143, kRubric63},
    {1144, kRubric65},  {1145, kRubric67},  {1146, kRubric68},  {1147, kRubric70},
    {1148, kRubric71},  {1149, kRubric72},  {1150, kRubric73},  {1151, kRubric74},
    {1152, kRubric77},  {1153, kRubric76},  {1154, kRubric78},  {1155, kRubric79},
    {1156, kRubric75},  {1157, kRubric93},  {1158, kRubric81},  {1159, kRubric83},
    {1160, kRubric86},  {1161, kRubric85},  {1162, kRubric84},  {1163, kRubric87},
    {1164, kRubric89},  {1165, kRubric97},  {1166, kRubric91},  {1167, kRubric90},
    {1168, kRubric80},  {1169, kRubric100}, {1170, kRubric96},  {1171, kRubric92},
    {1172, kRubric98},  {1173, kRubric82},  {1174, kRubric88},  {1175, kRubric94},
    {1176, kRubric95},  {1177, kRubric101}, {1178, kRubric103}, {1179, kRubric104},
    {1180, kRubric105}, {1181, kRubric106}, {1182, kRubric108}, {1183, kRubric109},
    {1184, kRubric111}, {1185, kRubric112}, {1186, kRubric113}, {1187, kRubric114},
    {1188, kRubric115}, {1189, kRubric116}, {1190, kRubric117}, {1191, kRubric107},
    {1192, kRubric110}, {1193, kRubric118}, {1194, kRubric119}, {1195, kRubric120},
    {1196, kRubric121}, {1197, kRubric122}, {1198, kRubric123}, {1199, kRubric124},
    {1200, kRubric125}, {1201, kRubric126}, {1202, kRubric127}, {1203, kRubric134},
    {1204, kRubric128}, {1205, kRubric129}, {1206, kRubric130}, {1207, kRubric131},
    {1208, kRubric132}, {1209, kRubric133}, {1210, kRubric135},
};

// The array takes its length from its initializer, so a forgotten or surplus row would otherwise
// change the size unnoticed. The count must be one row per id, 1210 - 1076 + 1 = 135, with the
// ungraded rubrics included as empty rows. RowsAreInIdOrder cannot replace this check: it looks at
// the first kRubricCount rows and would not see an extra one at the end. Adding a rubric therefore
// means a new row here, a new entry in kRubrics and matching id and count constants.
static_assert(std::size(kGradeRows) == kRubricCount);

// Proves at compile time that a row's index equals its id minus kFirstRubricId, the assumption
// behind the direct indexing in GetGradeRow. It compares ids only. Exchanging the arrays of two
// rows, say kRubric14 and kRubric53 in the rows for 1076 and 1077, leaves the ids in order and
// still compiles, so after editing a row compare its array number with the rubric number that
// kRubrics gives for the same id. It is constexpr so that the static_assert below can evaluate it,
// and it costs nothing at run time.
constexpr bool RowsAreInIdOrder() {
    // The bound is the expected count, not the actual array length. The size check above makes the
    // two equal, so each row is visited once and the index stays inside the table.
    for (std::size_t i = 0; i < kRubricCount; ++i) {
        // Comparing with an exact value catches gaps, duplicates and swaps in one test, which a
        // mere test for ascending ids would not: 1076, 1078 ascends but leaves a hole. For i = 14
        // the expected id is 1076 + 14 = 1090, the row of kRubric33. If the row for 1083 were left
        // out, index 7 would hold 1084 instead of 1083 and the comparison would fail there.
        if (kGradeRows[i].id != kFirstRubricId + i) {
            // One misplaced row is enough to reject the table, because a missing or extra row
            // shifts those behind it and GetGradeRow would then return another rubric's grades for
            // their ids. The result does not say which row failed; look for the first place where
            // the ids in kGradeRows stop rising by one.
            return false;
        }
    }
    // Reached when row 0 holds kFirstRubricId and every later row holds the id one higher than the
    // row before it. Together with the size check this means that each id from 1076 to 1210 has
    // exactly one row, so GetGradeRow needs neither a search nor a test for a missing row.
    return true;
}

// Turns a misordered table into a build error. Without it, exchanging the rows for 1083 and 1084
// would compile and quietly give the grades of rubric 44 to rubric 18, which grades no remedy. The
// check has to stand after the function's definition, since a constexpr function cannot be
// evaluated before it is defined.
static_assert(RowsAreInIdOrder());

} // namespace

// Finds the row by arithmetic, in constant time. The returned span refers to the static arrays, so
// the caller owns nothing and may keep it. Entries come back as stored, without merging: the row
// for id 1090 names remedy 247 twice at 1.66, and the row for id 1205 names remedy 15 twice at
// 1.33. Code that adds up weights entry by entry gets 3.32 and 2.66 for them, whereas code that
// stores the weights in a map keyed by remedy would lose one of each pair.
std::span<const GradeEntry> GetGradeRow(RubricId id) {
    // Must come before the subtraction below, which is a valid index only for ids inside the
    // range. Both ends are inclusive: 1076 gives index 0 and 1210 gives index 134, the last row,
    // while 1211 would give 135 and read past the table.
    if (id < kFirstRubricId || id > kLastRubricId) {
        // An empty span has size zero, so a loop over it runs no times and callers need no special
        // case for an unknown id. The same result comes back for a valid rubric that grades no
        // remedy, such as id 1118. A caller that has to tell the two apart can ask FindRubric,
        // which returns nullptr for an id outside the range and an entry for 1118.
        return {};
    }
    // Relies on the order proved by RowsAreInIdOrder. For id 1131 the index is 1131 - 1076 = 55,
    // the row of kRubric24, whose first entry is remedy 43 with weight 2.0. For id 1118 the index
    // is 42, a row with an empty span, which is returned like the others. The span is returned by
    // value, but that copies just a pointer and a length, not the entries.
    return kGradeRows[id - kFirstRubricId].entries;
}

} // namespace dravontile
