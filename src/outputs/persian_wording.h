#pragma once

// The Persian headings of the report's outputs, written as the window writes Persian
// (with the Arabic letters ي and ك), and the window's captions of the two arrangements.

namespace ReportHeadings {
inline constexpr const char* SheetTitle = "برگه محاسبات مقطع";
inline constexpr const char* Profile = "مشخصات تيرآهن";
inline constexpr const char* Plates = "چيدمان و ورقهاي تقويتي";
inline constexpr const char* Drawing = "نقشه مقطع";
inline constexpr const char* WindowValues = "نتايج";
inline constexpr const char* Parts = "اجزاء مقطع";
inline constexpr const char* Centroidal = "مشخصات مقطع حول محورهاي مركزي";
inline constexpr const char* Plastic = "مشخصات پلاستيك مقطع";
inline constexpr const char* Notes = "يادداشتها";
inline constexpr const char* Single = "تير آهن تك";
inline constexpr const char* Double = "تير آهن دوبل";
} // namespace ReportHeadings

// The exponents that follow the window's seven captions (H, B, A, Ix, Iy, Wx, Wy).
inline constexpr const char* WindowCaptionExponents[] = { "", "", "²", "⁴", "⁴", "³", "³" };
