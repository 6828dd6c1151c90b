/*
 * Holds the expected rows of the form as constant data, with the style words that the rows share
 * named once above the table. The form tests walk this array and the built template side by side,
 * pairing rows by index after comparing the two lengths, so a row put in the wrong place makes the
 * rows behind it fail as well. Styles are compared as whole bit patterns and texts character by
 * character. A second test turns each rectangle into pixels and finds the widget by the same
 * index; the style's type bits then decide which properties it checks.
 */
#pragma once
// Form template 101 written out: every control that the template lists, in
// template order (the order of creation and of the tab chain), with its
// class, number, text, rectangle in dialog units (x, y, width, height),
// styles and extended styles. The template's hidden controls are not built
// and not listed.
//
// This is the expected data of the form tests, transcribed from the form's
// layout (columns, rows and widths per rubric, the "Nature" exceptions), and
// so independent of the code that builds the template.

#include "form/SymptomFormTemplate.h"

namespace dravontile::test {

// Group boxes, check boxes and the push button all share this class, as they do in Win32, so the
// class alone does not tell them apart. The kind is in the type bits of the style: the form test
// masks the style with BS_TYPEMASK and branches on the result. A row with the right class but the
// wrong style constant is therefore checked as another kind of control.
inline constexpr DialogControlClass kButton = DialogControlClass::Button;
// The class has to be looked at before the type bits, because the low style bits mean something
// else for an edit control. ES_MULTILINE, for instance, has the value 4, which among button styles
// is BS_RADIOBUTTON. The form test asks for this class first for that reason.
inline constexpr DialogControlClass kEdit = DialogControlClass::Edit;

// Without WS_TABSTOP, in line with the test's demand that a group box takes no focus. Rows may add
// flags outside the type bits: "General" adds BS_FLAT, "Type" adds WS_GROUP, and both still mask
// to BS_GROUPBOX. Button types are numbers and not separate flags, so a second BS_ type must not
// be combined with this one: BS_GROUPBOX is 7, and combining it with BS_AUTOCHECKBOX, 3, gives 7
// again and hides the mistake.
inline constexpr DWORD kGroupBox = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
// Sunken, double-edged frame.
inline constexpr DWORD kEdged = WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE;
// The same as kEdged but without WS_EX_CLIENTEDGE, the flag that gives the sunken edge; the
// ANALYZE button uses it. Extended styles are compared only between template and table, since the
// test of the realised widgets does not read them. A wrong bit here therefore shows up as a
// differing exStyle in that one comparison and nowhere else.
inline constexpr DWORD kRaised = WS_EX_DLGMODALFRAME | WS_EX_STATICEDGE;
// BS_DEFPUSHBUTTON is what the test of the realised form expects to find as
// QPushButton::isDefault(), and WS_TABSTOP as a strong focus policy. A dialog has one default
// button, so this style belongs to a single row, control 1000. Any further button would need
// BS_PUSHBUTTON, for which the test has no branch: its last branch asserts BS_DEFPUSHBUTTON.
inline constexpr DWORD kDefaultButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
// Each flag has a counterpart in the checks on the QPlainTextEdit: ES_READONLY means read-only,
// ES_AUTOHSCROLL no line wrapping, WS_BORDER a frame, WS_TABSTOP strong focus. What is left out
// counts too: with neither WS_VSCROLL nor WS_HSCROLL, both scroll bars must be switched off.
// ES_LEFT is zero, so it names the alignment without changing the value. The control stays a tab
// stop although its text cannot be edited.
inline constexpr DWORD kReportBox = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT |
                                    ES_MULTILINE | ES_AUTOHSCROLL | ES_READONLY;
// BS_AUTOCHECKBOX is the two-state type that toggles itself when clicked; with plain BS_CHECKBOX
// the parent would have to set the tick. BS_FLAT lies outside the type bits and so does not
// disturb the test's choice of branch. As an example of the pixel check, control 1076 at (100,
// 80), 57 by 10, with base units 6 and 13, gives x (600 + 2) / 4 = 150, y (1040 + 4) / 8 = 130,
// width 86 and height 16.
inline constexpr DWORD kCheckBox = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | BS_FLAT;

// clang-format off
inline constexpr DialogItemTemplate kSymptomFormControls[] = {
    {kButton, -1, "General", 0, 7, 293, 59, kGroupBox | BS_FLAT, 0},
    {kButton, -1, "Concomitant", 0, 459, 791, 97, kGroupBox, kEdged},
    {kButton, -1, "Sensations", 0, 295, 791, 38, kGroupBox, kEdged},
    {kButton, -1, "Analysis", 5, 559, 262, 91, kGroupBox, 0},
    {kButton, 1000, "ANALYZE", 13, 579, 58, 32, kDefaultButton, kRaised},
    {kEdit, 1001, "", 88, 561, 177, 79, kReportBox, WS_EX_CLIENTEDGE},
    {kButton, -1, "Smell", 0, 226, 791, 55, kGroupBox, kEdged},
    {kButton, -1, "Type", 294, 7, 497, 59, kGroupBox | WS_GROUP, kEdged},
    {kButton, -1, "Variety", 0, 66, 791, 59, kGroupBox | WS_GROUP, kEdged},
    {kButton, -1, "Stage of life", 0, 423, 791, 35, kGroupBox | WS_GROUP, kEdged},
    {kButton, 1076, "14. Bloody", 100, 80, 57, 10, kCheckBox, 0},
    {kButton, -1, "Color", 0, 125, 791, 31, kGroupBox, kEdged},
    {kButton, -1, "Modalities/Aggravation", 0, 343, 791, 78, kGroupBox, kEdged},
    {kButton, 1077, "53. Old cheese", 300, 250, 74, 10, kCheckBox, 0},
    {kButton, 1078, "34. Brown", 100, 140, 52, 10, kCheckBox, 0},
    {kButton, 1079, "45. Heat flashing", 399, 180, 77, 10, kCheckBox, 0},
    {kButton, 1080, "16. Cream-like", 300, 80, 75, 10, kCheckBox, 0},
    {kButton, 1081, "35. Dark", 199, 140, 56, 10, kCheckBox, 0},
    {kButton, 1082, "49. Warm water flowing down", 6, 196, 115, 9, kCheckBox, 0}, // y 196, 9 high
    {kButton, 1083, "18. Egg White", 500, 80, 70, 10, kCheckBox, 0},
    {kButton, 1084, "44. Gushes", 300, 180, 62, 10, kCheckBox, 0},
    {kButton, 1085, "36. Green", 300, 140, 57, 10, kCheckBox, 0},
    {kButton, 1086, "23. Milky", 199, 95, 57, 10, kCheckBox, 0},
    {kButton, 1087, "27. Transparent", 600, 95, 73, 10, kCheckBox, 0},
    {kButton, 1088, "39. White", 600, 140, 61, 10, kCheckBox, 0},
    {kButton, 1089, "40. Yellow", 700, 140, 58, 10, kCheckBox, 0},
    {kButton, 1090, "33. Black", 6, 140, 59, 10, kCheckBox, 0},
    {kButton, 1091, "55. Fetid, polyps", 500, 250, 68, 10, kCheckBox, 0},
    {kButton, 1092, "37. Honey colored", 399, 140, 79, 10, kCheckBox, 0},
    {kButton, 1093, "42. Mild/bland", 100, 180, 69, 10, kCheckBox, 0},
    {kButton, 1094, "52. Green corn", 199, 250, 68, 10, kCheckBox, 0},
    {kButton, 1095, "3. Gonorrheal", 500, 20, 64, 10, kCheckBox, 0},
    {kButton, 1096, "4. Corrodes linen", 600, 20, 73, 10, kCheckBox, 0},
    {kButton, 1097, "54. Fetid", 399, 250, 51, 10, kCheckBox, 0},
    {kButton, 1098, "38. Opaque", 500, 140, 63, 10, kCheckBox, 0},
    {kButton, 1099, "5. Profuse", 700, 20, 56, 10, kCheckBox, 0},
    {kButton, 1100, "25. Purulent", 399, 95, 66, 10, kCheckBox, 0},
    {kButton, 1101, "31. Ropy", 199, 110, 57, 10, kCheckBox, 0},
    {kButton, 1102, "6. Scanty", 300, 35, 43, 10, kCheckBox, 0},
    {kButton, 1103, "48. Smarting", 700, 181, 63, 9, kCheckBox, 0}, // y 181, 9 high
    {kButton, 1104, "26. Starchy", 500, 95, 66, 10, kCheckBox, 0},
    {kButton, 1105, "51. Bad smelling", 100, 250, 79, 10, kCheckBox, 0},
    {kButton, 1106, "28. Thick", 700, 95, 58, 10, kCheckBox, 0},
    {kButton, 1107, "29. Thin", 6, 110, 54, 10, kCheckBox, 0},
    {kButton, 1108, "50. Ammonia", 6, 250, 65, 10, kCheckBox, 0},
    {kButton, 1109, "41. Acrid", 6, 180, 54, 10, kCheckBox, 0},
    {kButton, 1110, "99. Puberty", 500, 440, 57, 10, kCheckBox, 0},
    {kButton, 1111, "43. Burning", 199, 180, 60, 10, kCheckBox, 0},
    {kButton, 1112, "46. Itching", 500, 181, 55, 9, kCheckBox, 0}, // y 181, 9 high
    {kButton, 1113, "47. Scalding", 600, 181, 63, 9, kCheckBox, 0}, // y 181, 9 high
    {kButton, 1114, "69. Stinging", 600, 310, 50, 10, kCheckBox, 0},
    {kButton, 1115, "102. Anal itching", 100, 480, 70, 10, kCheckBox, 0},
    {kButton, 1116, "1. Chronic", 300, 20, 57, 10, kCheckBox, 0},
    {kButton, 1117, "2. Constant", 399, 20, 61, 10, kCheckBox, 0},
    {kButton, 1118, "15. Clots", 199, 80, 60, 10, kCheckBox, 0},
    {kButton, 1119, "7. Stains brown", 399, 35, 61, 10, kCheckBox, 0},
    {kButton, 1120, "8. Stains Green", 500, 35, 61, 10, kCheckBox, 0},
    {kButton, 1121, "9.  Stains Stiff", 600, 35, 55, 10, kCheckBox, 0},
    {kButton, 1122, "10. Stains yellow", 700, 35, 65, 10, kCheckBox, 0},
    {kButton, 1123, "12. Sudden appears/disappears", 399, 50, 128, 10, kCheckBox, 0}, // past x 500
    {kButton, 1124, "11. Suppressed", 300, 50, 75, 10, kCheckBox, 0},
    {kButton, 1125, "13. Albuminous", 6, 80, 78, 10, kCheckBox, 0},
    {kButton, 1126, "17. Curdy", 399, 80, 56, 10, kCheckBox, 0},
    {kButton, 1127, "19. Gelatinous", 600, 80, 72, 10, kCheckBox, 0},
    {kButton, 1128, "20. Ichorous", 700, 80, 65, 10, kCheckBox, 0},
    {kButton, 1129, "21. Lumpy", 6, 95, 57, 10, kCheckBox, 0},
    {kButton, 1130, "22. Meat wash", 100, 95, 73, 10, kCheckBox, 0},
    {kButton, 1131, "24. Mucus", 300, 95, 57, 10, kCheckBox, 0},
    {kButton, 1132, "30. Tenacious", 100, 110, 70, 10, kCheckBox, 0},
    {kButton, 1133, "32. Watery", 300, 110, 63, 10, kCheckBox, 0},
    {kButton, -1, "Nature", 0, 162, 791, 49, kGroupBox, kEdged},
    {kButton, 1134, "56. Fetid, menses", 600, 250, 76, 10, kCheckBox, 0},
    {kButton, 1135, "57. Offensive", 700, 250, 60, 10, kCheckBox, 0},
    {kButton, 1136, "58. Pungent", 6, 265, 59, 10, kCheckBox, 0},
    {kButton, 1137, "59. Pus like", 100, 265, 58, 10, kCheckBox, 0},
    {kButton, 1138, "60. Putrid", 199, 265, 51, 10, kCheckBox, 0},
    {kButton, 1139, "61. Sour", 300, 265, 50, 10, kCheckBox, 0},
    {kButton, 1140, "62. Sweetish", 399, 265, 63, 10, kCheckBox, 0},
    {kButton, 1141, "64. Bearing down", 100, 310, 67, 10, kCheckBox, 0},
    {kButton, 1142, "66. Labor like pains", 300, 310, 74, 10, kCheckBox, 0},
    {kButton, 1143, "63. Biting", 6, 310, 43, 10, kCheckBox, 0},
    {kButton, 1144, "65. Chilliness", 199, 310, 55, 10, kCheckBox, 0},
    {kButton, 1145, "67. Scratch to bleed", 399, 310, 68, 10, kCheckBox, 0},
    {kButton, 1146, "68. Soreness", 500, 310, 55, 10, kCheckBox, 0},
    {kButton, 1147, "70. Afternoon", 6, 360, 55, 10, kCheckBox, 0},
    {kButton, 1148, "71. Coition", 100, 360, 47, 10, kCheckBox, 0},
    {kButton, 1149, "72. Cold", 199, 360, 40, 10, kCheckBox, 0},
    {kButton, 1150, "73. Day, during", 300, 360, 66, 10, kCheckBox, 0},
    {kButton, 1151, "74. Dreams", 399, 360, 50, 10, kCheckBox, 0},
    {kButton, 1152, "77. Menses, after", 700, 360, 66, 10, kCheckBox, 0},
    {kButton, 1153, "76. Full moon, before", 600, 360, 85, 10, kCheckBox, 0},
    {kButton, 1154, "78. Morning", 6, 375, 51, 10, kCheckBox, 0},
    {kButton, 1155, "79. Motion", 100, 375, 46, 10, kCheckBox, 0},
    {kButton, 1156, "75. Exercise", 500, 360, 52, 10, kCheckBox, 0},
    {kButton, 1157, "93. Walking", 700, 390, 57, 10, kCheckBox, 0},
    {kButton, 1158, "81. Night", 300, 375, 42, 10, kCheckBox, 0},
    {kButton, 1159, "83. Pregnancy", 500, 375, 59, 10, kCheckBox, 0},
    {kButton, 1160, "86. Sleep", 6, 390, 55, 10, kCheckBox, 0},
    {kButton, 1161, "85. Sexual excitement ", 700, 375, 92, 10, kCheckBox, 0}, // to x 792
    {kButton, 1162, "84. Sexual excess", 600, 375, 70, 10, kCheckBox, 0},
    {kButton, 1163, "87. Standing", 100, 390, 62, 10, kCheckBox, 0},
    {kButton, 1164, "89. Urination, after", 300, 390, 77, 10, kCheckBox, 0},
    {kButton, 1165, "97. Menopause", 300, 440, 69, 10, kCheckBox, 0},
    {kButton, 1166, "91. Urine desire, night", 500, 390, 85, 10, kCheckBox, 0},
    {kButton, 1167, "90. Urine , frequent desire", 399, 390, 101, 10, kCheckBox, 0},
    {kButton, 1168, "80. Music", 199, 375, 44, 10, kCheckBox, 0},
    {kButton, 1169, "100. Young mothers", 600, 440, 80, 10, kCheckBox, 0},
    {kButton, 1170, "96. Married woman", 199, 440, 83, 10, kCheckBox, 0},
    {kButton, 1171, "92. Urine, frequent urging", 600, 390, 99, 10, kCheckBox, 0},
    {kButton, 1172, "98. Old maids", 399, 440, 66, 10, kCheckBox, 0},
    {kButton, 1173, "82. Noise", 399, 375, 44, 10, kCheckBox, 0},
    {kButton, 1174, "88. Urination", 199, 390, 65, 10, kCheckBox, 0},
    {kButton, 1175, "94. Child", 6, 440, 54, 10, kCheckBox, 0},
    {kButton, 1176, "95. Girls, little", 100, 440, 62, 10, kCheckBox, 0},
    {kButton, 1177, "101. Anemia", 6, 480, 53, 10, kCheckBox, 0},
    {kButton, 1178, "103. Atony", 199, 480, 66, 10, kCheckBox, 0},
    {kButton, 1179, "104. Backache", 300, 480, 71, 10, kCheckBox, 0},
    {kButton, 1180, "105. Bladder irritation", 399, 480, 87, 10, kCheckBox, 0},
    {kButton, 1181, "106. Brown spots", 500, 480, 66, 10, kCheckBox, 0},
    {kButton, 1182, "108. Constipation", 700, 480, 73, 10, kCheckBox, 0},
    {kButton, 1183, "109. Epilepsy", 6, 495, 66, 10, kCheckBox, 0},
    {kButton, 1184, "111. Facial skin", 199, 495, 71, 10, kCheckBox, 0},
    {kButton, 1185, "112. Fainting", 300, 495, 62, 10, kCheckBox, 0},
    {kButton, 1186, "113. Falling of hair", 399, 495, 78, 10, kCheckBox, 0},
    {kButton, 1187, "114. Headache", 500, 495, 62, 10, kCheckBox, 0},
    {kButton, 1188, "115. Hoarseness", 600, 495, 68, 10, kCheckBox, 0},
    {kButton, 1189, "116. Liver ", 700, 495, 47, 10, kCheckBox, 0},
    {kButton, 1190, "117. Mental", 6, 510, 59, 10, kCheckBox, 0},
    {kButton, 1191, "107. Cattarch, after", 600, 480, 83, 10, kCheckBox, 0},
    {kButton, 1192, "110. Excresence", 100, 495, 73, 10, kCheckBox, 0},
    {kButton, 1193, "118. Pain, left ovary", 100, 510, 86, 10, kCheckBox, 0},
    {kButton, 1194, "119. Pain, right cutting", 199, 510, 88, 10, kCheckBox, 0},
    {kButton, 1195, "120. Pain, stinging", 300, 510, 81, 10, kCheckBox, 0},
    {kButton, 1196, "121. Palpitation", 399, 510, 69, 10, kCheckBox, 0},
    {kButton, 1197, "122. Parturition", 500, 510, 65, 10, kCheckBox, 0},
    {kButton, 1198, "123. Periodic", 600, 510, 57, 10, kCheckBox, 0},
    {kButton, 1199, "124. Rectum", 700, 510, 58, 10, kCheckBox, 0},
    {kButton, 1200, "125. Sensitiveness", 6, 525, 77, 10, kCheckBox, 0},
    {kButton, 1201, "126.Shoots upward", 100, 525, 80, 10, kCheckBox, 0},
    {kButton, 1202, "127. Sterlity", 199, 525, 50, 10, kCheckBox, 0},
    {kButton, 1203, "134. Stomach", 100, 540, 66, 10, kCheckBox, 0},
    {kButton, 1204, "128. Stools, difficult", 300, 525, 75, 10, kCheckBox, 0},
    {kButton, 1205, "129. Sweat, fetid", 399, 525, 78, 10, kCheckBox, 0},
    {kButton, 1206, "130. Urethra, burning", 500, 525, 89, 10, kCheckBox, 0},
    {kButton, 1207, "131. Urine, turbid", 600, 525, 77, 10, kCheckBox, 0},
    {kButton, 1208, "132. Uterus, atony", 700, 525, 79, 10, kCheckBox, 0},
    {kButton, 1209, "133. Vagina", 6, 540, 61, 10, kCheckBox, 0},
    {kButton, 1210, "135. Weakness", 199, 540, 75, 10, kCheckBox, 0},
};
// clang-format on

} // namespace dravontile::test
