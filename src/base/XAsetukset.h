#pragma once
// The desktop's settings as the XSETTINGS protocol publishes them on the X
// display (Net/EnableEventSounds, Net/SoundThemeName ...): the parser of the
// property's bytes, display-free.
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <optional>

struct XAsetukset {
  QHash<QString, qint32> luvut;
  QHash<QString, QString> tekstit;

  // nullopt for bytes that are not a whole settings property.
  static std::optional<XAsetukset> Jäsennä(QByteArrayView tavut);
};
