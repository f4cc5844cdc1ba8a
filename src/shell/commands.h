// Command ids. The thousands give the menu (1000 File, 2000 Edit, 3000 View,
// 4000 Options, 5000 Help, 6000 Window) and the items step by 50; a menu
// item's status hint and help topic carry the same number.
#pragma once

namespace quorvant::Command {

inline constexpr int Open = 1050;
inline constexpr int Save = 1100;
inline constexpr int SaveAs = 1150;
inline constexpr int Print = 1200;
inline constexpr int PrintSetup = 1250;
inline constexpr int Export = 1300;
inline constexpr int Exit = 1350;
inline constexpr int Edit = 2000;
inline constexpr int PaymentTable = 3050;
inline constexpr int MortgageTable = 3100;
inline constexpr int Schedule = 3150;
inline constexpr int PcStatus = 3200;
inline constexpr int ToolBar = 3250;
inline constexpr int StatusBar = 3300;
inline constexpr int Parameters = 4050;
inline constexpr int InterestType = 4100;
inline constexpr int Calculator = 4150;
inline constexpr int HelpEngineHelp = 5000; // the Window title's topic: how to use help
inline constexpr int HelpForHelp = 5050;
inline constexpr int HelpIndex = 5100;
inline constexpr int About = 5150;
inline constexpr int Tile = 6050;
inline constexpr int Cascade = 6100;
inline constexpr int ArrangeIcons = 6150;
inline constexpr int CloseAll = 6200;
inline constexpr int FirstChild = 6250; // the open children listed in the Window menu

} // namespace quorvant::Command

namespace quorvant::HelpContext {

inline constexpr int EditVariables = 10000;
inline constexpr int PrintOptions = 11000;
inline constexpr int Open = 12000;
inline constexpr int SaveAs = 13000;
inline constexpr int Parameters = 14000;
inline constexpr int InterestType = 15000;
inline constexpr int About = 16000;
inline constexpr int Schedule = 17000;
inline constexpr int PcStatus = 18000;
inline constexpr int PaymentTable = 19000;
inline constexpr int Export = 20000;
inline constexpr int MortgageTable = 21000;

} // namespace quorvant::HelpContext
