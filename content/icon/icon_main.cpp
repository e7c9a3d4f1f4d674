// zc_icon: paints the application icon at every size into the content folder given as argument.

#include "content/common/canvas.h"
#include "content/common/output.h"
#include "content/common/png.h"
#include "content/icon/app_icon.h"

int main(int argc, char** argv) {
    using namespace content;
    const Output output = Output::fromArgs(argc, argv);
    bool ok = true;
    for (int size : icon::kIconSizes) {
        Canvas canvas(size, size);
        icon::paintAppIcon(canvas.cr(), size);
        // The tile reaches the edge at small sizes: no transparent border.
        ok = output.write(icon::iconFileName(size), encodePng(imageFromSurface(canvas.surface(), 0))) && ok;
    }
    return ok ? 0 : 1;
}
