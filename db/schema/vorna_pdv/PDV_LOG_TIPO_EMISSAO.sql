-- Each change of emission type, per point of sale that takes part.
CREATE TABLE vorna_pdv.pdv_log_tipo_emissao (
  id_pdv_log_tipo_emissao numeric(12) PRIMARY KEY,
  sequencial_pdv          numeric(6)  NOT NULL,
  data                    timestamp(0),
  motivo                  varchar(4000),
  tipo_emissao            numeric(2),
  usuario                 varchar(30),
  id_usuario              numeric(10),
  contingencia_forma      varchar(20)
);
