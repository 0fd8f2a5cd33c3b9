#pragma once
// Images of the job tree's strip that the choosers show for folders and collections.
namespace JobTreeImages
{
inline constexpr int FolderOpen = 32;
inline constexpr int FolderClosed = 5;
inline constexpr int Collection = 26;
} // namespace JobTreeImages
