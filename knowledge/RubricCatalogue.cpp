/*
 * Holds the list of rubrics and the sections they fall into, and finds either one without
 * searching. The rubrics are stored in rubric-number order, yet callers look them up by RubricId,
 * which follows another order, so a table built at compile time translates an id into a position.
 * Sections are found by using the enumerator's value as an index. The tables are constant and
 * static, so the spans, pointers and references handed out stay valid for the whole process.
 */
#include "knowledge/RubricCatalogue.h"

#include <array>
#include <cassert>

namespace dravontile {
namespace {

// The rubrics in rubric-number order. Labels are stored whole: the spacing
// after the number varies ("9.  Stains Stiff", "126.Shoots upward") and
// some end in a blank ("85. Sexual excitement ").
constexpr RubricEntry kRubrics[] = {
    {1116, 1, "1. Chronic", RubricSection::Type},
    {1117, 2, "2. Constant", RubricSection::Type},
    {1095, 3, "3. Gonorrheal", RubricSection::Type},
    {1096, 4, "4. Corrodes linen", RubricSection::Type},
    {1099, 5, "5. Profuse", RubricSection::Type},
    {1102, 6, "6. Scanty", RubricSection::Type},
    {1119, 7, "7. Stains brown", RubricSection::Type},
    {1120, 8, "8. Stains Green", RubricSection::Type},
    {1121, 9, "9.  Stains Stiff", RubricSection::Type},
    {1122, 10, "10. Stains yellow", RubricSection::Type},
    {1124, 11, "11. Suppressed", RubricSection::Type},
    {1123, 12, "12. Sudden appears/disappears", RubricSection::Type},
    {1125, 13, "13. Albuminous", RubricSection::Variety},
    {1076, 14, "14. Bloody", RubricSection::Variety},
    {1118, 15, "15. Clots", RubricSection::Variety},
    {1080, 16, "16. Cream-like", RubricSection::Variety},
    {1126, 17, "17. Curdy", RubricSection::Variety},
    {1083, 18, "18. Egg White", RubricSection::Variety},
    {1127, 19, "19. Gelatinous", RubricSection::Variety},
    {1128, 20, "20. Ichorous", RubricSection::Variety},
    {1129, 21, "21. Lumpy", RubricSection::Variety},
    {1130, 22, "22. Meat wash", RubricSection::Variety},
    {1086, 23, "23. Milky", RubricSection::Variety},
    {1131, 24, "24. Mucus", RubricSection::Variety},
    {1100, 25, "25. Purulent", RubricSection::Variety},
    {1104, 26, "26. Starchy", RubricSection::Variety},
    {1087, 27, "27. Transparent", RubricSection::Variety},
    {1106, 28, "28. Thick", RubricSection::Variety},
    {1107, 29, "29. Thin", RubricSection::Variety},
    {1132, 30, "30. Tenacious", RubricSection::Variety},
    {1101, 31, "31. Ropy", RubricSection::Variety},
    {1133, 32, "32. Watery", RubricSection::Variety},
    {1090, 33, "33. Black", RubricSection::Color},
    {1078, 34, "34. Brown", RubricSection::Color},
    {1081, 35, "35. Dark", RubricSection::Color},
    {1085, 36, "36. Green", RubricSection::Color},
    {1092, 37, "37. Honey colored", RubricSection::Color},
    {1098, 38, "38. Opaque", RubricSection::Color},
    {1088, 39, "39. White", RubricSection::Color},
    {1089, 40, "40. Yellow", RubricSection::Color},
    {1109, 41, "41. Acrid", RubricSection::Nature},
    {1093, 42, "42. Mild/bland", RubricSection::Nature},
    {1111, 43, "43. Burning", RubricSection::Nature},
    {1084, 44, "44. Gushes", RubricSection::Nature},
    {1079, 45, "45. Heat flashing", RubricSection::Nature},
    {1112, 46, "46. Itching", RubricSection::Nature},
    {1113, 47, "47. Scalding", RubricSection::Nature},
    {1103, 48, "48. Smarting", RubricSection::Nature},
    {1082, 49, "49. Warm water flowing down", RubricSection::Nature},
    {1108, 50, "50. Ammonia", RubricSection::Smell},
    {1105, 51, "51. Bad smelling", RubricSection::Smell},
    {1094, 52, "52. Green corn", RubricSection::Smell},
    {1077, 53, "53. Old cheese", RubricSection::Smell},
    {1097, 54, "54. Fetid", RubricSection::Smell},
    {1091, 55, "55. Fetid, polyps", RubricSection::Smell},
    {1134, 56, "56. Fetid, menses", RubricSection::Smell},
    {1135, 57, "57. Offensive", RubricSection::Smell},
    {1136, 58, "58. Pungent", RubricSection::Smell},
    {1137, 59, "59. Pus like", RubricSection::Smell},
    {1138, 60, "60. Putrid", RubricSection::Smell},
    {1139, 61, "61. Sour", RubricSection::Smell},
    {1140, 62, "62. Sweetish", RubricSection::Smell},
    {1143, 63, "63. Biting", RubricSection::Sensations},
    {1141, 64, "64. Bearing down", RubricSection::Sensations},
    {1144, 65, "65. Chilliness", RubricSection::Sensations},
    {1142, 66, "66. Labor like pains", RubricSection::Sensations},
    {1145, 67, "67. Scratch to bleed", RubricSection::Sensations},
    {1146, 68, "68. Soreness", RubricSection::Sensations},
    {1114, 69, "69. Stinging", RubricSection::Sensations},
    {1147, 70, "70. Afternoon", RubricSection::ModalitiesAggravation},
    {1148, 71, "71. Coition", RubricSection::ModalitiesAggravation},
    {1149, 72, "72. Cold", RubricSection::ModalitiesAggravation},
    {1150, 73, "73. Day, during", RubricSection::ModalitiesAggravation},
    {1151, 74, "74. Dreams", RubricSection::ModalitiesAggravation},
    {1156, 75, "75. Exercise", RubricSection::ModalitiesAggravation},
    {1153, 76, "76. Full moon, before", RubricSection::ModalitiesAggravation},
    {1152, 77, "77. Menses, after", RubricSection::ModalitiesAggravation},
    {1154, 78, "78. Morning", RubricSection::ModalitiesAggravation},
    {1155, 79, "79. Motion", RubricSection::ModalitiesAggravation},
    {1168, 80, "80. Music", RubricSection::ModalitiesAggravation},
    {1158, 81, "81. Night", RubricSection::ModalitiesAggravation},
    {1173, 82, "82. Noise", RubricSection::ModalitiesAggravation},
    {1159, 83, "83. Pregnancy", RubricSection::ModalitiesAggravation},
    {1162, 84, "84. Sexual excess", RubricSection::ModalitiesAggravation},
    {1161, 85, "85. Sexual excitement ", RubricSection::ModalitiesAggravation},
    {1160, 86, "86. Sleep", RubricSection::ModalitiesAggravation},
    {1163, 87, "87. Standing", RubricSection::ModalitiesAggravation},
    {1174, 88, "88. Urination", RubricSection::ModalitiesAggravation},
    {1164, 89, "89. Urination, after", RubricSection::ModalitiesAggravation},
    {1167, 90, "90. Urine , frequent desire", RubricSection::ModalitiesAggravation},
    {1166, 91, "91. Urine desire, night", RubricSection::ModalitiesAggravation},
    {1171, 92, "92. Urine, frequent urging", RubricSection::ModalitiesAggravation},
    {1157, 93, "93. Walking", RubricSection::ModalitiesAggravation},
    {1175, 94, "94. Child", RubricSection::StageOfLife},
    {1176, 95, "95. Girls, little", RubricSection::StageOfLife},
    {1170, 96, "96. Married woman", RubricSection::StageOfLife},
    {1165, 97, "97. Menopause", RubricSection::StageOfLife},
    {1172, 98, "98. Old maids", RubricSection::StageOfLife},
    {1110, 99, "99. Puberty", RubricSection::StageOfLife},
    {1169, 100, "100. Young mothers", RubricSection::StageOfLife},
    {1177, 101, "101. Anemia", RubricSection::Concomitant},
    {1115, 102, "102. Anal itching", RubricSection::Concomitant},
    {1178, 103, "103. Atony", RubricSection::Concomitant},
    {1179, 104, "104. Backache", RubricSection::Concomitant},
    {1180, 105, "105. Bladder irritation", RubricSection::Concomitant},
    {1181, 106, "106. Brown spots", RubricSection::Concomitant},
    {1191, 107, "107. Cattarch, after", RubricSection::Concomitant},
    {1182, 108, "108. Constipation", RubricSection::Concomitant},
    {1183, 109, "109. Epilepsy", RubricSection::Concomitant},
    {1192, 110, "110. Excresence", RubricSection::Concomitant},
    {1184, 111, "111. Facial skin", RubricSection::Concomitant},
    {1185, 112, "112. Fainting", RubricSection::Concomitant},
    {1186, 113, "113. Falling of hair", RubricSection::Concomitant},
    {1187, 114, "114. Headache", RubricSection::Concomitant},
    {1188, 115, "115. Hoarseness", RubricSection::Concomitant},
    {1189, 116, "116. Liver ", RubricSection::Concomitant},
    {1190, 117, "117. Mental", RubricSection::Concomitant},
    {1193, 118, "118. Pain, left ovary", RubricSection::Concomitant},
    {1194, 119, "119. Pain, right cutting", RubricSection::Concomitant},
    {1195, 120, "120. Pain, stinging", RubricSection::Concomitant},
    {1196, 121, "121. Palpitation", RubricSection::Concomitant},
    {1197, 122, "122. Parturition", RubricSection::Concomitant},
    {1198, 123, "123. Periodic", RubricSection::Concomitant},
    {1199, 124, "124. Rectum", RubricSection::Concomitant},
    {1200, 125, "125. Sensitiveness", RubricSection::Concomitant},
    {1201, 126, "126.Shoots upward", RubricSection::Concomitant},
    {1202, 127, "127. Sterlity", RubricSection::Concomitant},
    {1204, 128, "128. Stools, difficult", RubricSection::Concomitant},
    {1205, 129, "129. Sweat, fetid", RubricSection::Concomitant},
    {1206, 130, "130. Urethra, burning", RubricSection::Concomitant},
    {1207, 131, "131. Urine, turbid", RubricSection::Concomitant},
    {1208, 132, "132. Uterus, atony", RubricSection::Concomitant},
    {1209, 133, "133. Vagina", RubricSection::Concomitant},
    {1203, 134, "134. Stomach", RubricSection::Concomitant},
    {1210, 135, "135. Weakness", RubricSection::Concomitant},
};

// The length comes from the initializer, so this catches a dropped or surplus rubric.
// BuildPositions and FindRubric depend on it, as they treat kRubricCount as the length of
// kRubrics.
static_assert(std::size(kRubrics) == kRubricCount);

// The entries must stand in the order of the RubricSection enumerators, because GetRubricSection
// uses the enumerator's value as the index. The two numbers are the first and last rubric number
// of the section, both inclusive, and the ranges join without gaps from 1 to 135. A rubric number
// is one more than its position in kRubrics, so Nature, 41 to 49, covers positions 40 to 48. These
// ranges repeat what the section field of each rubric says; change both together when a rubric
// moves.
constexpr RubricSectionEntry kSections[] = {
    {RubricSection::Type, "Type", 1, 12},
    {RubricSection::Variety, "Variety", 13, 32},
    {RubricSection::Color, "Color", 33, 40},
    {RubricSection::Nature, "Nature", 41, 49},
    {RubricSection::Smell, "Smell", 50, 62},
    {RubricSection::Sensations, "Sensations", 63, 69},
    {RubricSection::ModalitiesAggravation, "Modalities/Aggravation", 70, 93},
    {RubricSection::StageOfLife, "Stage of life", 94, 100},
    {RubricSection::Concomitant, "Concomitant", 101, 135},
};

// Checks the number of sections but not their order, so a new section also has to be placed at the
// position that matches its enumerator.
static_assert(std::size(kSections) == kRubricSectionCount);

// Position in kRubrics of each RubricId, indexed by id - kFirstRubricId.
constexpr std::array<int, kRubricCount> BuildPositions() {
    std::array<int, kRubricCount> positions{};
    // -1 marks an id that no rubric has claimed, whereas the zeros from the initialization would
    // look like the position of the first rubric.
    positions.fill(-1);
    // Inverts the table: kRubrics leads from position to id, the result from id to position. Each
    // id may occur just once in kRubrics, since a repeated one would overwrite the earlier
    // position and leave the slot of another id at -1.
    for (std::size_t i = 0; i < kRubricCount; ++i) {
        // Position 0 holds id 1116, so slot 1116 - 1076 = 40 receives 0; position 13 holds id
        // 1076, so slot 0 receives 13. An id outside the range would index outside the array,
        // which constant evaluation rejects, so it stops the build.
        positions[kRubrics[i].id - kFirstRubricId] = static_cast<int>(i);
    }
    return positions;
}

// Being constexpr, the table is finished before the program runs, so FindRubric may be called
// during static initialization of other files too.
constexpr std::array<int, kRubricCount> kPositions = BuildPositions();

} // namespace

// Returns a view of the static table in rubric-number order, not in id order. To get from an id to
// its entry use FindRubric; subtracting kFirstRubricId and indexing this span would give a
// different rubric for most ids.
std::span<const RubricEntry> GetRubricCatalogue() {
    return kRubrics;
}

// Looks up a rubric in two constant-time steps, from id to position and from position to entry.
// The pointer refers to the static table, so the caller must not delete it.
const RubricEntry* FindRubric(RubricId id) {
    // Guards the subtraction below, which yields a valid slot, 0 to 134, only for ids from 1076 to
    // 1210.
    if (id < kFirstRubricId || id > kLastRubricId) {
        return nullptr;
    }
    // For id 1095 the slot is 19, which holds position 2, the entry "3. Gonorrheal". The position
    // is used without a further test, which relies on each id in the range having an entry in
    // kRubrics.
    return &kRubrics[kPositions[id - kFirstRubricId]];
}

std::span<const RubricSectionEntry> GetRubricSections() {
    return kSections;
}

// Returns a reference, so there is no result for "not found": the caller must pass one of the
// enumerators that has an entry in kSections.
const RubricSectionEntry& GetRubricSection(RubricSection section) {
    const auto position = static_cast<std::size_t>(section);
    // The conversion to an unsigned type makes a negative value huge, so this one comparison
    // covers both ends. Builds with NDEBUG drop the assert, and then the precondition rests on the
    // caller alone.
    assert(position < kRubricSectionCount);
    return kSections[position];
}

} // namespace dravontile
