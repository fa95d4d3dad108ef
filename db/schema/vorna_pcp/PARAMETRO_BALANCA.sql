-- Serial peripherals of a workstation (the bar-code reader of the payment
-- modality screen among them): one row per company and workstation.
CREATE TABLE vorna_pcp.parametro_balanca (
  codigo_empresa        numeric(4)  NOT NULL,
  estacao               varchar(60) NOT NULL,
  porta_leitor          varchar(30),
  bits_segundos_leitor  numeric(7),
  bits_dados_leitor     numeric(1),
  bits_parada_leitor    varchar(3),
  paridade_leitor       varchar(10),
  controle_fluxo_leitor varchar(10),
  PRIMARY KEY (codigo_empresa, estacao)
);
