# Installs what building and testing Corvane needs on Debian 12; sourced by run.sh and test.sh.
# Missing packages are installed with apt-get (with sudo when not root).

corvane_packages=(g++ cmake ninja-build qt6-base-dev qt6-base-private-dev qt6-qpa-plugins libgl-dev
                  libbenchmark-dev xvfb xauth xdotool x11-apps x11-utils x11-xserver-utils openbox fonts-dejavu-core
                  fonts-noto-core fonts-cantarell locales poppler-utils)

corvane_setup() {
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    local missing=()
    for package in "${corvane_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing+=("$package")
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        "${sudo[@]}" apt-get update
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
    fi
    # The number tests check that a decimal-comma locale changes nothing.
    if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
        "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
    fi
}
