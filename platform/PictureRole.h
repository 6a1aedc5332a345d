#pragma once

class QWidget;

// Makes assistive technology see the widget as a picture (a graphic, "image" over AT-SPI)
// named by its accessible name, instead of an unnamed filler.
void showAsPicture(QWidget* widget);
