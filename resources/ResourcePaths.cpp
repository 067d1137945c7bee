// Keeps the resource library a real archive even before its first resource lands.
namespace quorvane {
int ResourceLibraryAnchor() {
  return 0;
}
}  // namespace quorvane
