#pragma once
// The labels of the window "О программе": each constant holds the object name of
// its widget (the language texts and the tests key on it).

namespace quodrel::about_window_controls {

inline constexpr char kNotice[] = "Label1";     // the program's name and its rights
inline constexpr char kSalesLine[] = "Label3";  // "По вопросам приобретения программы"
inline constexpr char kSupportLine[] = "Label5";  // "и технической поддержки обращайтесь:"
inline constexpr char kPhone[] = "Label6";        // the maker's phone
inline constexpr char kMail[] = "Label4";         // the maker's mail: a click writes to it
inline constexpr char kMessengerNumber[] = "Label7";
inline constexpr char kWebPage[] = "Label2";  // the product's page: a click opens it
inline constexpr char kMessenger[] = "Label8";
inline constexpr char kVersion[] = "LVersion";   // the version, bottom right
inline constexpr char kBanner[] = "ImageBaner";  // a click closes the window

}  // namespace quodrel::about_window_controls
