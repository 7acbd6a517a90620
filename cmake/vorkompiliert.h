// Headers most sources of a target include, compiled once per target. Each module's block is
// taken only where the target sees that module (its include folder is on the target's path),
// so a library never gets headers of a module it does not link.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#if __has_include(<QString>)
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>
#endif
#if __has_include(<QSqlQuery>)
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#endif
#if __has_include(<QPainter>)
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#endif
#if __has_include(<QWidget>)
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#endif
#if __has_include(<QChart>)
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#endif
