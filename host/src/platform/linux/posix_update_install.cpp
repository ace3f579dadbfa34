/*
 * Installs an update on Linux by swapping in the package's executable in place, passing any swap
 * error back unchanged.
 */
#include "platform/update_install.hpp"
#include "updater/executable_swap.hpp"

namespace zintaro::platform {

Result<Installed> install_update(const std::filesystem::path& package_folder,
                                 const UpdateInstall& install) {
  if (auto replaced = updater::replace_executable(package_folder, install.executable); !replaced) {
    return replaced.error();
  }
  return Installed::in_place;
}

}  // namespace zintaro::platform
