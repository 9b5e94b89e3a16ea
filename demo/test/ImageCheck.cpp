// Checks screenshots: each file is a PNG of the given size that is not one colour all over.
#include <QImage>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: kelvo-demo-image-check WIDTH HEIGHT PNG...\n";
        return 2;
    }
    const QSize size(std::stoi(argv[1]), std::stoi(argv[2]));
    int bad = 0;
    for (int i = 3; i < argc; ++i) {
        const QImage image =
            QImage(QString::fromLocal8Bit(argv[i]), "PNG").convertToFormat(QImage::Format_RGB32);
        std::string problem;
        if (image.isNull()) {
            problem = "missing or no PNG";
        } else if (image.size() != size) {
            problem =
                "is " + std::to_string(image.width()) + " x " + std::to_string(image.height());
        } else {
            const QRgb first = image.pixel(0, 0);
            bool uniform = true;
            for (int y = 0; y < image.height() && uniform; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < image.width() && uniform; ++x) {
                    uniform = line[x] == first;
                }
            }
            if (uniform) {
                problem = "is blank";
            }
        }
        if (!problem.empty()) {
            std::cerr << argv[i] << ": " << problem << '\n';
            ++bad;
        }
    }
    return bad == 0 ? 0 : 1;
}
